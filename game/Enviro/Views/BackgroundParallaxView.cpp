/*
 * Moves rows of panels to the left and recycles the front one, so a few panels look endless. Awake
 * measures the layers and marks those that can scroll; Update takes the frame's factor from
 * ScrollFactor and passes each usable layer to Scroll. `_usable` runs parallel to `layers`, so the
 * list must keep its size and order after Awake.
 */
#include "game/Enviro/Views/BackgroundParallaxView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"
#include "game/Chapters/Views/LocationsView.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/GameState/Managers/GameStateManager.h"

ENGINE_REGISTER(Game::BackgroundParallaxView);

namespace Game {

void BackgroundParallaxView::Describe(engine::Fields<BackgroundParallaxView> f) {
  f.Add("layers", &BackgroundParallaxView::layers);
}

void BackgroundParallaxView::Awake() {
  _usable.assign(layers.size(), false);
  for (size_t i = 0; i < layers.size(); ++i) {
    ParallaxLayer& layer = layers[i];
    if (layer.panels.size() < 2 || !layer.panels[0] || !layer.panels[1]) {
      engine::Log::Warning("BackgroundParallaxView '{}': layer {} needs at least two panels; skipped", name(), i);
      continue;
    }
    layer.maxDistance = engine::Vector3::Distance(layer.panels[0]->position(), layer.panels[1]->position());
    layer.distance = 0;
    layer.firstPosition = layer.panels[0]->position();
    // With no spacing, every forward step would count as a wrap.
    if (layer.maxDistance <= 0) {
      engine::Log::Warning("BackgroundParallaxView '{}': layer {} has its first two panels at one place; skipped",
                           name(), i);
      continue;
    }
    _usable[i] = true;
  }
}

float BackgroundParallaxView::ScrollFactor() {
  // Tested before the managers below, so the menu scrolls even without a GameModeManager.
  if (GameStateManager::instance && GameStateManager::instance->currentGameState() == GameState::MainMenu) return 1;
  if (!GameModeManager::instance) return 0;
  const LocationsView* locations = LocationsView::instance.get();
  if (!locations) return GameModeManager::instance->currentGameMode() == GameMode::Combat ? 0.0f : 1.0f;
  if (GameModeManager::instance->currentGameMode() == GameMode::Combat && !locations->isPlayerMovingToCombat())
    return 0;
  if (locations->isPlayerInLocation()) return 0;
  return locations->SpeedMultiplier();
}

void BackgroundParallaxView::Update() {
  const float factor = ScrollFactor();
  // Returning before KeepAwake means a background at rest makes no such request.
  if (factor == 0) return;
  engine::Runtime::Get().KeepAwake("scrolling background");
  for (size_t i = 0; i < layers.size(); ++i)
    if (_usable[i]) Scroll(layers[i], factor * layers[i].speed * engine::Time::deltaTime());
}

void BackgroundParallaxView::Scroll(ParallaxLayer& layer, float step) {
  for (engine::Ref<engine::Transform>& panel : layer.panels)
    if (panel) panel->Translate({-step, 0, 0});
  layer.distance += step;
  // With a spacing of 10 and steps of 1, the tenth step wraps: panels A, B, C become B, C, A at
  // offsets 0, 10 and 20. B has just arrived at offset 0, so only A visibly changes place.
  if (layer.distance < layer.maxDistance) return;
  std::rotate(layer.panels.begin(), layer.panels.begin() + 1, layer.panels.end());
  layer.distance = 0;
  // Positions are rebuilt from `firstPosition`, so rounding errors do not add up over many wraps.
  // A lost panel keeps its slot k and leaves a gap there.
  for (size_t k = 0; k < layer.panels.size(); ++k)
    if (layer.panels[k])
      layer.panels[k]->SetPosition(layer.firstPosition +
                                   engine::Vector3::right() * (layer.maxDistance * static_cast<float>(k)));
}

}  // namespace Game
