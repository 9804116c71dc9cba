/*
 * Turns each game state change into a priority on the object's virtual camera and leaves the
 * choice of the live camera to the engine.
 */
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

void CameraGameStateView::Awake() {
  ListenWhileEnabled(GameStateManager::GameStateChanged, &CameraGameStateView::OnGameStateChanged);
}

// OnGameStateChanged uses this reference without a check, so the object needs a VirtualCamera by
// the time it is enabled.
void CameraGameStateView::OnEnable() { _vcam = GetComponent<engine::VirtualCamera>(); }

void CameraGameStateView::OnGameStateChanged(GameState current, GameState) {
  // Both outcomes are written, so leaving `_gameState` also lowers the camera again.
  _vcam->priority = current == _gameState ? activePriority : inActivePriority;
}

}  // namespace Game
