#pragma once
// Game::CameraOffsetController — shifts the camera rig (its own object) toward a choice location
// while the hero approaches it: on LocationsView::PlayerMovingToLocation to `locationPosition`;
// on PlayerLocationExited, on every game state change and when a fight begins (Combat mode) back
// to `defaultPosition`: a location left before the hero reached it raises no exit, and the fight
// is framed from the default place, its board centred. Each move kills the object's running
// tweens and tweens its world position there over `lerpTime` seconds (InOutQuad), so a later move
// turns a running one around.
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/data/Fields.h"
#include "game/GameMode/GameMode.h"
#include "game/GameState/GameState.h"

namespace Game {

class CameraOffsetController : public engine::Behaviour {
 public:
  engine::Vector3 defaultPosition;
  engine::Vector3 locationPosition;
  float lerpTime = 1;

  static void Describe(engine::Fields<CameraOffsetController> f);

 protected:
  void Awake() override;

 private:
  void OnPlayerLocationEntered();  // heard on PlayerMovingToLocation
  void OnPlayerLocationExited();
  void OnGameStateChanged(GameState current, GameState previous);
  void OnGameModeChanged(GameMode mode);
  void MoveTo(engine::Vector3 position);
};

}  // namespace Game
