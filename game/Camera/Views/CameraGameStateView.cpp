#include "game/Camera/Views/CameraGameStateView.h"

#include "engine/data/TypeRegistry.h"
#include "engine/render/VirtualCamera.h"
#include "game/GameState/Managers/GameStateManager.h"

ENGINE_REGISTER(Game::CameraGameStateView);

namespace Game {

void CameraGameStateView::Describe(engine::Fields<CameraGameStateView> f) {
  f.Add("_gameState", &CameraGameStateView::_gameState);
  f.Add("activePriority", &CameraGameStateView::activePriority);
  f.Add("inActivePriority", &CameraGameStateView::inActivePriority);
}

void CameraGameStateView::OnEnable() {
  _vcam = GetComponent<engine::VirtualCamera>();
  GameStateManager::GameStateChanged.Join(this, &CameraGameStateView::OnGameStateChanged);
}

void CameraGameStateView::OnDisable() {
  GameStateManager::GameStateChanged.Leave(this, &CameraGameStateView::OnGameStateChanged);
}

void CameraGameStateView::OnGameStateChanged(GameState current, GameState) {
  _vcam->priority = current == _gameState ? activePriority : inActivePriority;
}

}  // namespace Game
