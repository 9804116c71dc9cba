/*
 * Toggles its own object's active state from the arena flag.
 */
#include "game/ArenaMode/Views/EnableOnArenaMode.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"

ENGINE_REGISTER(Game::EnableOnArenaMode);

namespace Game {

void EnableOnArenaMode::Describe(engine::Fields<EnableOnArenaMode> f) {
  f.Add("_disable", &EnableOnArenaMode::_disable);
}

void EnableOnArenaMode::Awake() {
  // Subscribed for the object's life, not just while enabled: after hiding itself it must still
  // hear the change that shows it again.
  _arenaModeChanged = ArenaModeManager::ArenaModeChanged.Subscribe(this, &EnableOnArenaMode::OnArenaModeChanged);
  if (ArenaModeManager::instance) OnArenaModeChanged(ArenaModeManager::instance->IsArenaMode());
}

void EnableOnArenaMode::OnArenaModeChanged(bool arena) { gameObject()->SetActive(arena != _disable); }

}  // namespace Game
