/*
 * Maps game events to the vehicle's walk, run and stop animations. Every handler ends in Set,
 * which writes the move flag and the playback speed together, so the latest event wins and no
 * earlier state is remembered.
 */
#include "game/Vehicles/Views/VehicleAnimator.h"

#include "engine/data/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "game/Chapters/Views/LocationsView.h"
#include "game/GameMode/Managers/GameModeManager.h"

ENGINE_REGISTER(Game::VehicleAnimator);

namespace Game {

// The ids are hashed from literals, so changing moveAnimValue does not change the parameter that
// Set drives.
VehicleAnimator::VehicleAnimator()
    : MOVE_ID(engine::Animator::StringToHash("Move")), GETHIT_ID(engine::Animator::StringToHash("GetHit")) {}

void VehicleAnimator::Describe(engine::Fields<VehicleAnimator>) {}

void VehicleAnimator::Awake() {
  ListenWhileEnabled(LocationsView::PlayerLocationEntered, &VehicleAnimator::StopMovementAnimation);
  ListenWhileEnabled(LocationsView::PlayerLocationExited, &VehicleAnimator::WalkAnimationStart);
  ListenWhileEnabled(LocationsView::PlayerMovingToLocation, &VehicleAnimator::RunAnimationStart);
  ListenWhileEnabled(EnemiesManager::WaveMoveFinished, &VehicleAnimator::OnWaveMoveFinished);
  ListenWhileEnabled(GameModeManager::GameModeChanged, &VehicleAnimator::OnGameModeChanged);
}

void VehicleAnimator::OnEnable() {
  // Looked up at each enabling, and before the walk starts, because Set does nothing while
  // _animator is empty.
  _animator = GetComponentInChildren<engine::Animator>(true);
  WalkAnimationStart();
}

void VehicleAnimator::StopMovementAnimation() { Set(false, 1); }
void VehicleAnimator::WalkAnimationStart() { Set(true, 1); }
void VehicleAnimator::RunAnimationStart() { Set(true, kRunSpeed); }

void VehicleAnimator::OnGameModeChanged(GameMode current) {
  if (current == GameMode::Combat)
    RunAnimationStart();
  else
    WalkAnimationStart();
}

void VehicleAnimator::OnWaveMoveFinished(int, const EnemyList&) { StopMovementAnimation(); }

void VehicleAnimator::Set(bool move, float speed) {
  if (!_animator) return;
  _animator->SetBool(MOVE_ID, move);
  // Speed is written every time because the animator keeps its last value: after a run at 1.5, a
  // walk must bring it back to 1.
  _animator->speed = speed;
}

}  // namespace Game
