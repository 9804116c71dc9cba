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
  _canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
  ArenaModeManager::ArenaModeChanged.Join(this, &EnableUIOnArenaMode::OnArenaModeChanged);
  if (ArenaModeManager::instance) OnArenaModeChanged(ArenaModeManager::instance->IsArenaMode());
}

void EnableUIOnArenaMode::OnDestroy() {
  ArenaModeManager::ArenaModeChanged.Leave(this, &EnableUIOnArenaMode::OnArenaModeChanged);
}

void EnableUIOnArenaMode::OnArenaModeChanged(bool arena) {
  MirovanExtensionMethods::SetActive(*_canvasGroup, arena != _disable);
}

}  // namespace Game
