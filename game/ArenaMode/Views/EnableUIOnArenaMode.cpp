/*
 * Shows or hides a canvas group by the arena flag, leaving the object itself active. Awake
 * subscribes and then applies the current flag through the same handler.
 */
#include "game/ArenaMode/Views/EnableUIOnArenaMode.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "game/Utils/MirovanExtensionMethods.h"

ENGINE_REGISTER(Game::EnableUIOnArenaMode);

namespace Game {

void EnableUIOnArenaMode::Describe(engine::Fields<EnableUIOnArenaMode> f) {
  f.Add("_disable", &EnableUIOnArenaMode::_disable);
}

void EnableUIOnArenaMode::Awake() {
  // Fetched first because the handler dereferences it, and Awake may call the handler before it
  // returns.
  _canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
  _arenaModeChanged = ArenaModeManager::ArenaModeChanged.Subscribe(this, &EnableUIOnArenaMode::OnArenaModeChanged);
  if (ArenaModeManager::instance) OnArenaModeChanged(ArenaModeManager::instance->IsArenaMode());
}

void EnableUIOnArenaMode::OnArenaModeChanged(bool arena) {
  MirovanExtensionMethods::SetActive(*_canvasGroup, arena != _disable);
}

}  // namespace Game
