#pragma once
// Game::PlayerAttackManager — the hero's attack turn. At every PlayerAttack step it counts the
// turn (`turnCount`, reset to 0 at every game mode change) and, when the first linked gem's type is
// one of `_attackGemTypes`, spends the turn's score one point per shot at the closest living enemy,
// then finishes (a melee hero jumps back), waits TurnConfig::delayAfterPlayerAttacks and calls
// TurnQueue::NextStep once.
//
// The attack kind follows the type's effect config: AttackGemEffectConfig (plain),
// ChainAttackGemEffectConfig, AOEAttackGemEffectConfig, DOTAttackGemEffectConfig; any other (or
// none) fires no shot but still finishes. Damage numbers are CombatFormulas'.
//
// A shot: target = GetClosestEnemy() (none ends the attack; unspent points stay in the score);
// damage, defence (DEF_IGNORE), minimum 1 and the critical roll (CRIT_CHANCE, doubled); then an
// arrow (a pooled copy of the hero's arrowPrefab, flying dist / arrowSpeedCurve(i) seconds) or a
// melee swing (wait basicAttackTime / arrowSpeedCurve(i)). Each launch or swing depletes the score
// by one and raises PlayerAttackStarted; the hit raises CriticalHit when critical, lowers the
// target's health, shows the kind's hit particle and applies the kind's consequences:
// - chain: the enemy's attack damage changes by CHAIN_ATK_DEBUFF for this turn (DamageBuffEffect,
//   once per enemy) and up to jumpCount jumps (+1 on a CHAIN_NEXT_CHANCE roll) hop to the last
//   other living enemy in list order, each dealing damage less the defence of the enemy it leaves;
// - area: splash on every other living enemy within `range`, fire (AOE_DOTBONUS) on a living
//   target, and a kill bonus (AOE_KILL_BONUS x permanent damage, truncated) for later shots;
// - damage over time: a DOTEffect on a living target.
//
// Living: an enemy's health less the damage of chain jumps still in flight towards it is above 0.
// A jump adds its damage to that tally at launch and takes it off again when it lands. Each jump
// owns its particle and returns it to the pool on landing; a jump whose target is gone (the fight
// was won and the wave destroyed) deals nothing and ends the chain.
//
// The kind is decided once per attack, as an AttackPlan: the kind, its damage multiplier, the
// arrow's look in flight and the hit particle (scaled to the range for the area attack). The hit
// consequences live in PlayerAttackHits.cpp.
//
// Hit particles go back to their pools 2 s after the turn's NextStep, and when the manager is
// destroyed.
//
// A zero or negative arrowSpeedCurve value logs a warning and makes that shot's flight or swing
// wait instant.
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "game/Combat/CombatFormulas.h"
#include "game/Combat/Managers/HeroTurnManager.h"
#include "game/GameMode/GameMode.h"
#include "game/ObjectPool/PooledEffects.h"
#include "game/Turn/TurnStep.h"

namespace engine {
class ParticleSystem;
}

namespace Game {

class ArrowEffects;
class Enemy;
class Player;
class GemEffectConfig;
class AttackGemEffectConfig;
class ChainAttackGemEffectConfig;
class AOEAttackGemEffectConfig;
class DOTAttackGemEffectConfig;

class PlayerAttackManager : public HeroTurnManager<PlayerAttackManager> {
 public:
  static inline engine::Event<int> AttackSequenceStarted;        // arrowCount (the score)
  static inline engine::Event<Enemy*, int> PlayerAttackStarted;  // target, damage before defence
  static inline engine::Event<> MeleeHit;
  static inline engine::Event<Enemy*, int> CriticalHit;  // target, final damage (doubled)
  static inline engine::Event<> AttackSequenceEnded;

  int turnCount() const { return _turnCount; }

  engine::Routine PerformALlAttacksCoroutine();
  engine::Routine DefaultAttack(engine::Ref<AttackGemEffectConfig> config, int arrowCount);
  engine::Routine ChainAttack(engine::Ref<ChainAttackGemEffectConfig> config, int arrowCount);
  engine::Routine AOEAttack(engine::Ref<AOEAttackGemEffectConfig> config, int arrowCount);
  engine::Routine DOTAttack(engine::Ref<DOTAttackGemEffectConfig> config, int arrowCount);
  engine::Routine FinishAttacking();

  // The living enemy nearest the hero (3D distance; ties go to the first in list order); null when
  // none lives.
  Enemy* GetClosestEnemy() const;
  // The last living enemy in list order other than `currentEnemy`; null when none.
  Enemy* GetNextEnemy(const Enemy* currentEnemy) const;
  // Health less the damage of chain jumps in flight towards `enemy` is above 0.
  bool IsLiving(const Enemy& enemy) const;
  // Damage of chain jumps launched at `enemy` in this attack that have not landed yet.
  int PendingChainDamage(const Enemy& enemy) const;

  void ChainJumpDamage(Enemy& currentEnemy, int jumpCount, int damage);
  void DealAOEDamage(Enemy& currentEnemy, const AOEAttackGemEffectConfig& config);
  void AddFireDOTDamage(Enemy& currentEnemy);
  void AddDOTDamage(Enemy& currentEnemy, const DOTAttackGemEffectConfig& config);

  static void Describe(engine::Fields<PlayerAttackManager> f);

 protected:
  void OnAwake() override;
  void OnDestroy() override;

 private:
  // One attack's kind and what follows from it, decided when the attack starts.
  struct AttackPlan {
    AttackKind kind = AttackKind::Plain;
    engine::Ref<GemEffectConfig> config;
    float damageMultiplier = 1;
    engine::Ref<engine::GameObject> ArrowEffects::*arrowLook = nullptr;  // none for the plain attack
    engine::Ref<engine::ParticleSystem> hitParticle;
    std::optional<float> hitParticleScale;  // the area attack's range; none keeps the particle's scale
  };

  // One shot's own record: its launch and hit run later than the loop step that made it.
  struct Shot {
    engine::Ref<Enemy> targetEnemy;
    int damage = 0;
    int finalDamage = 0;
    bool crit = false;
    engine::Vector3 targetPos;
    engine::Ref<engine::GameObject> arrow;
  };

  void OnTurnStepChanged(TurnStep currentStep);
  void OnGameModeChanged(GameMode mode);

  engine::Routine ShotLoop(AttackPlan plan, int arrowCount);
  void StartAttackRoutine();
  int ShotDamage(const AttackPlan& plan, int shotIndex) const;
  float ShotSpeed(int shotIndex) const;
  void LaunchArrow(const AttackPlan& plan, Shot shot, float flightTime);
  void Hit(const AttackPlan& plan, Shot shot);
  // The kind's consequences on a target the hit reached (PlayerAttackHits.cpp).
  void ApplyConsequences(const AttackPlan& plan, Enemy& target);
  void ChainHit(Enemy& target, const ChainAttackGemEffectConfig& config);
  void AreaHit(Enemy& target, const AOEAttackGemEffectConfig& config);
  void LandChainJump(engine::Ref<Enemy> newEnemy, engine::Ref<engine::GameObject> particle, int finalDamage,
                     int jumpsLeft, int damage, int attackId);

  engine::Ref<Player> _player;
  engine::Vector3 _startPos;
  PooledEffects _particles;
  std::map<const Enemy*, int> _accumulatedDamage;
  int _attackId = 0;  // which attack routine the tally belongs to
  int _killBonusDamage = 0;
  int _turnCount = 0;
};

}  // namespace Game
