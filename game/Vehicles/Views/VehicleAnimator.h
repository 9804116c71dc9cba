#pragma once
// Game::VehicleAnimator — drives the animator of the hero's vehicle (the first Animator among its
// children, inactive ones included, found when enabled) through the bool "Move" and the speed:
// walk ("Move" on, speed 1) when enabled, in Story mode, on leaving a location and on
// RestartPlayer(); run ("Move" on, speed 1.5) in Combat mode and on moving to a location; stop
// ("Move" off, speed 1) on reaching a location and when the wave has walked in. Without an
// animator nothing is set. "GetHit" is not used by the vehicle.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/GameMode/GameMode.h"

namespace engine {
class Animator;
}

namespace Game {

class VehicleAnimator : public engine::Behaviour {
 public:
  static constexpr float kRunSpeed = 1.5f;

  VehicleAnimator();

  std::string moveAnimValue = "Move";
  std::string getHitAnimValue = "GetHit";
  const int MOVE_ID;
  const int GETHIT_ID;

  void StopMovementAnimation();
  void WalkAnimationStart();
  void RunAnimationStart();
  void OnGameModeChanged(GameMode current);
  void RestartPlayer() { WalkAnimationStart(); }

  static void Describe(engine::Fields<VehicleAnimator> f);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnWaveMoveFinished(int waveId, const EnemyList& enemies);
  void Set(bool move, float speed);

  engine::Ref<engine::Animator> _animator;
};

}  // namespace Game
