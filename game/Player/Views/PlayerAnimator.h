#pragma once
// Game::PlayerAnimator — the hero's presentation, on the hero's object next to Player and Health.
// It holds the two transforms other parts animate: `view`, the hero's figure (scaled by the link
// scoring, and the point scored gems fly to), and `shieldDefence`, the hero's shield picture
// (grown during defence links). Between turns the figure rests at scale 1 and the shield at 0.
//
// It drives the first Animator under `view` (inactive ones included) through six parameters:
// "Walk", "Run" (bools: walk = true/false, run = false/true, stop = false/false), "Attack" (bool),
// "MeleeAttack", "GetHit" (triggers) and "Dead" (bool, never set back). Without an animator (a
// model without one, or none shown yet) every call to it is skipped.
//
// "Blocked": the arena is on or `vehicleMovement` is set; a blocked hero never walks or runs.
// While enabled it hears, and does:
// - enabling: finds the animator; follows its own Health; remembers the health; kills running
//   death fades and makes every sprite under `view` (active ones) opaque; walks, then stops when
//   blocked ("Dead" stays as it is);
// - AttackSequenceStarted(n): speed 1 + clamp(n / 10, 0, 1), "Attack" on; AttackSequenceEnded:
//   "Attack" off, speed 1; MeleeHit: speed 1, fires "MeleeAttack";
// - GameModeChanged: finds the animator again when it has none; Combat runs, Story walks; then
//   stops when blocked;
// - LocationsView: moving to a location runs, entering it stops, leaving it walks (not when
//   blocked); WaveMoveFinished stops (also when blocked);
// - GameStateChanged: remembers the health;
// - HealthChanged(hp): in Gameplay only, below the remembered value fires "GetHit", above it plays
//   `_healParticle`, and at 0 or less runs the death animation ("Dead" on, then every sprite under
//   `view` fades to alpha 0 over `_deadFadeTime` after `_deadFadeDelay`; a new death animation
//   kills the fades of the previous one first). The value is remembered in every state.
// RestartPlayer() (after a model change): finds the animator again, walks, stops when blocked.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/GameMode/GameMode.h"
#include "game/GameState/GameState.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace Game {

class Health;

class PlayerAnimator : public engine::Behaviour {
 public:
  static constexpr const char* walkAnimValue = "Walk";
  static constexpr const char* runAnimValue = "Run";
  static constexpr const char* attackAnimValue = "Attack";
  static constexpr const char* meleeAnimValue = "MeleeAttack";
  static constexpr const char* getHitAnimValue = "GetHit";
  static constexpr const char* deadAnimValue = "Dead";

  PlayerAnimator();

  engine::Ref<engine::Transform> view;
  engine::Ref<engine::Transform> shieldDefence;
  bool vehicleMovement = false;

  void RestartPlayer();

  static void Describe(engine::Fields<PlayerAnimator> f);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnAttackSequenceStarted(int arrowCount);
  void OnAttackSequenceEnded();
  void OnMeleeHit();
  void OnGameModeChanged(GameMode mode);
  void OnPlayerMovingToLocation();
  void OnPlayerLocationEntered();
  void OnPlayerLocationExited();
  void OnWaveMoveFinished(int waveId, const EnemyList& enemies);
  void OnGameStateChanged(GameState current, GameState previous);
  void OnHealthChanged(int hp);

  bool Blocked() const;
  void FindAnimator();
  void Walk();
  void Run();
  void Stop();
  void StopIfBlocked();
  void SetMovement(bool walk, bool run);
  void DeathAnimation();
  void KillFades();

  engine::Ref<engine::Animator> _animator;
  float _deadFadeDelay = 0.5f;
  float _deadFadeTime = 1;
  engine::Ref<engine::ParticleSystem> _healParticle;
  engine::Ref<Health> _myHealth;
  int _lastHealth = 0;
  std::vector<engine::Tween> _fades;

  int _walkId, _runId, _attackId, _meleeId, _getHitId, _deadId;
  std::vector<engine::Subscription> _enabledSubscriptions;  // joined in OnEnable, left in OnDisable
};

}  // namespace Game
