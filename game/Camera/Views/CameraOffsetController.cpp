/*
 * Four events feed one MoveTo, which slides the rig between two authored world positions. No
 * record is kept of where the rig is heading: the latest event decides, and a move to the place it
 * already holds simply runs again.
 */
#include "game/Camera/Views/CameraOffsetController.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tween.h"
#include "game/Chapters/Views/LocationsView.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/GameState/Managers/GameStateManager.h"

ENGINE_REGISTER(Game::CameraOffsetController);

namespace Game {

void CameraOffsetController::Describe(engine::Fields<CameraOffsetController> f) {
  f.Add("defaultPosition", &CameraOffsetController::defaultPosition);
  f.Add("locationPosition", &CameraOffsetController::locationPosition);
  f.Add("lerpTime", &CameraOffsetController::lerpTime);
}

void CameraOffsetController::Awake() {
  ListenWhileEnabled(LocationsView::PlayerMovingToLocation, &CameraOffsetController::OnPlayerLocationEntered);
  ListenWhileEnabled(LocationsView::PlayerLocationExited, &CameraOffsetController::OnPlayerLocationExited);
  ListenWhileEnabled(GameStateManager::GameStateChanged, &CameraOffsetController::OnGameStateChanged);
  ListenWhileEnabled(GameModeManager::GameModeChanged, &CameraOffsetController::OnGameModeChanged);
}

void CameraOffsetController::OnPlayerLocationEntered() { MoveTo(locationPosition); }
void CameraOffsetController::OnPlayerLocationExited() { MoveTo(defaultPosition); }
void CameraOffsetController::OnGameStateChanged(GameState, GameState) { MoveTo(defaultPosition); }
void CameraOffsetController::OnGameModeChanged(GameMode mode) {
  // Other modes are ignored, so a change to one of them leaves a running shift alone.
  if (mode == GameMode::Combat) MoveTo(defaultPosition);
}

void CameraOffsetController::MoveTo(engine::Vector3 position) {
  // Without this an earlier tween would go on writing the same position against the new one.
  // Tweens that other code runs on this transform are stopped too.
  engine::Tween::KillAll(transform());
  // The duration does not depend on the distance: with lerpTime 1, a move turned back halfway
  // still takes a full second to return.
  engine::TransformTween::Move(transform(), position, lerpTime).SetEase(engine::Ease::InOutQuad);
}

}  // namespace Game
