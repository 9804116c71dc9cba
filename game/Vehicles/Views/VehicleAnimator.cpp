#include "game/Vehicles/Views/VehicleAnimator.h"

#include "engine/data/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "game/Chapters/Views/LocationsView.h"
#include "game/GameMode/Managers/GameModeManager.h"

ENGINE_REGISTER(Game::VehicleAnimator);

namespace Game {

VehicleAnimator::VehicleAnimator()
    : MOVE_ID(engine::Animator::StringToHash("Move")), GETHIT_ID(engine::Animator::StringToHash("GetHit")) {}

void VehicleAnimator::Describe(engine::Fields<VehicleAnimator>) {}

void VehicleAnimator::OnEnable() {
  _animator = GetComponentInChildren<engine::Animator>(true);
  LocationsView::PlayerLocationEntered.Join(this, &VehicleAnimator::StopMovementAnimation);
  LocationsView::PlayerLocationExited.Join(this, &VehicleAnimator::WalkAnimationStart);
  LocationsView::PlayerMovingToLocation.Join(this, &VehicleAnimator::RunAnimationStart);
  EnemiesManager::WaveMoveFinished.Join(this, &VehicleAnimator::OnWaveMoveFinished);
  GameModeManager::GameModeChanged.Join(this, &VehicleAnimator::OnGameModeChanged);
  WalkAnimationStart();
}

void VehicleAnimator::OnDisable() {
  LocationsView::PlayerLocationEntered.Leave(this, &VehicleAnimator::StopMovementAnimation);
  LocationsView::PlayerLocationExited.Leave(this, &VehicleAnimator::WalkAnimationStart);
  LocationsView::PlayerMovingToLocation.Leave(this, &VehicleAnimator::RunAnimationStart);
  EnemiesManager::WaveMoveFinished.Leave(this, &VehicleAnimator::OnWaveMoveFinished);
  GameModeManager::GameModeChanged.Leave(this, &VehicleAnimator::OnGameModeChanged);
}

void VehicleAnimator::StopMovementAnimation() { Set(false, 1); }
void VehicleAnimator::WalkAnimationStart() { Set(true, 1); }
void VehicleAnimator::RunAnimationStart() { Set(true, kRunSpeed); }

void VehicleAnimator::OnGameModeChanged(GameMode current) {
  if (current == GameMode::Combat) RunAnimationStart();
  else WalkAnimationStart();
}

void VehicleAnimator::OnWaveMoveFinished(int, const EnemyList&) { StopMovementAnimation(); }

void VehicleAnimator::Set(bool move, float speed) {
  if (!_animator) return;
  _animator->SetBool(MOVE_ID, move);
  _animator->speed = speed;
}

}  // namespace Game
