#pragma once
// Game::BackgroundParallaxView — the endless background: layers of repeating panels that scroll
// left at their own speeds, with the speed rule of the choice locations.
//
// At creation, for every layer: `maxDistance` = the distance between the world positions of
// panels 0 and 1, `distance` = 0, `firstPosition` = panel 0's world position. A layer with fewer
// than two live panels, or whose first two panels stand at one place, is skipped with a warning.
//
// Every frame: in the main menu it scrolls at factor 1. In other states it scrolls only when a
// GameModeManager exists, not during a fight (Combat mode once the wave has walked in) and not
// while the hero stands at a location; the factor is LocationsView::SpeedMultiplier() (1
// without a LocationsView). For every layer each panel moves left by factor x `speed` x the
// frame time and `distance` grows by as much; when it reaches `maxDistance` the first panel goes
// to the end of the list, `distance` = 0 (the overshoot is dropped) and panel k is placed at
// `firstPosition` + right x `maxDistance` x k.
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "game/Enviro/Views/ParallaxLayer.h"

namespace Game {

class BackgroundParallaxView : public engine::Behaviour {
 public:
  std::vector<ParallaxLayer> layers;

  // The factor the background scrolls at this frame; 0 when it stands still.
  static float ScrollFactor();

  static void Describe(engine::Fields<BackgroundParallaxView> f);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Scroll(ParallaxLayer& layer, float step);

  std::vector<bool> _usable;  // per layer, decided at creation
};

}  // namespace Game
