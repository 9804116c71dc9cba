/*
 * Runs the hero's attack: the type of the link's effect config picks the attack kind, the score
 * gives the number of shots, and each shot goes to the closest living enemy. The four kinds differ
 * only in the AttackPlan they hand to ShotLoop, which aims and rolls each shot, then launches an
 * arrow or jumps the hero to the target. Both ways meet in Hit, where the damage lands. Pending
 * chain damage, the kill bonus and the attack id carry over from shot to shot, so
 * StartAttackRoutine must run before the first one is aimed.
 */
#include "game/Combat/Managers/PlayerAttackManager.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tween.h"
#include "game/Combat/ArrowFlight.h"
#include "game/Combat/Managers/PlayerAttackWave.h"
#include "game/Combat/Views/ArrowEffects.h"
#include "game/Defence/Defence.h"
#include "game/Enemies/Enemy.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/Gems/Config/GemEffectConfig.h"
#include "game/Gems/Config/GemTypeConfig.h"
#include "game/Health/Health.h"
#include "game/Input/Managers/GemInputController.h"
#include "game/ObjectPool/Managers/ObjectPoolManager.h"
#include "game/Perks/Managers/PerkManager.h"
#include "game/Perks/PerkEffectType.h"
#include "game/PlayableCharacters/Config/PlayableCharacter.h"
#include "game/PlayableCharacters/Managers/PlayableCharactersManager.h"
#include "game/Player/Config/PlayerConfig.h"
#include "game/Player/Managers/PlayerManager.h"
#include "game/Player/Managers/PlayerStatsManager.h"
#include "game/Player/Player.h"
#include "game/Score/Managers/ScoreManager.h"
#include "game/Sound/Managers/SoundManager.h"
#include "game/Turn/Config/TurnConfig.h"
#include "game/Turn/Managers/TurnQueue.h"

ENGINE_REGISTER(Game::PlayerAttackManager);

namespace Game {

// Returns the live list by reference, or a static empty one when there is no manager, so the
// reference stays valid either way. A caller whose loop can change the list must copy it first, as
// DealAOEDamage does.
const EnemyList& PlayerAttack::Wave() {
  static const EnemyList kNone;
  return EnemiesManager::instance ? EnemiesManager::instance->enemies : kNone;
}

float PlayerAttack::Sum(PerkEffectType type) { return PerkManager::instance->GetOwnedPerksBonusSum(type); }

namespace {

using engine::Vector3;
using PlayerAttack::Sum;
using PlayerAttack::Wave;

// The hero arrow's angle about z on landing.
constexpr float kArrowLandingAngle = -35.0f;

// Throws when no hero is selected, so callers can use the result without a null test.
const PlayableCharacter& Hero() {
  const PlayableCharacter* hero = PlayableCharactersManager::instance->CurrentCharacter();
  if (!hero) throw engine::MissingReference("PlayerAttackManager: no hero is selected");
  return *hero;
}

}  // namespace

void PlayerAttackManager::OnAwake() {
  ListenWhileEnabled(TurnQueue::TurnStepChanged, &PlayerAttackManager::OnTurnStepChanged);
  ListenWhileEnabled(GameModeManager::GameModeChanged, &PlayerAttackManager::OnGameModeChanged);
}

// Destruction may come before FinishAttacking reaches its own delayed ReturnAll, so the hit
// particles are handed back here too.
void PlayerAttackManager::OnDestroy() { _particles.ReturnAll(); }

// The next PlayerAttack step then counts as 1, and the third-turn bonus is three steps away again.
void PlayerAttackManager::OnGameModeChanged(GameMode) { _turnCount = 0; }

void PlayerAttackManager::OnTurnStepChanged(TurnStep currentStep) {
  if (currentStep != TurnStep::PlayerAttack) return;
  // Counted before the link's type is looked at, so defence and heal turns count too: after two of
  // them, an attack at the third step gets the third-turn bonus.
  ++_turnCount;
  StartCoroutine(PerformALlAttacksCoroutine(), "PlayerAttackManager.PerformALlAttacksCoroutine");
}

engine::Routine PlayerAttackManager::PerformALlAttacksCoroutine() {
  // The link's type, not its first gem: a scored gem that was placed in the level (not a pooled
  // copy) is destroyed by the scoring, and the turn must still be taken.
  engine::Ref<GemTypeConfig> type = GemInputController::instance->LinkGemType();
  if (!type) {
    engine::Log::Warning("PlayerAttackManager: no linked gem at the PlayerAttack step");
    co_return;
  }
  // Leaves without advancing the queue: the step belongs to the manager whose gem types include
  // this link, and that one ends the turn.
  if (!LinkIsMine()) co_return;

  // Read once up front, because each shot calls DepleteScore while the loop is still running.
  const int arrowCount = ScoreManager::instance->playerScore();
  AttackSequenceStarted.Raise(arrowCount);

  engine::Ref<GemEffectConfig> effect = type->effectConfig;
  // A config that matches none of the four types fires no shot but still reaches FinishAttacking,
  // so the turn goes on.
  if (auto plain = effect.As<AttackGemEffectConfig>()) {
    co_await DefaultAttack(plain, arrowCount);
  } else if (auto chain = effect.As<ChainAttackGemEffectConfig>()) {
    co_await ChainAttack(chain, arrowCount);
  } else if (auto area = effect.As<AOEAttackGemEffectConfig>()) {
    co_await AOEAttack(area, arrowCount);
  } else if (auto dot = effect.As<DOTAttackGemEffectConfig>()) {
    co_await DOTAttack(dot, arrowCount);
  }
  co_await FinishAttacking();
}

// Not a coroutine itself: it builds the plan and returns ShotLoop's routine. ShotLoop takes the
// plan by value, so the plan outlives this call. The null look leaves the arrow without an effect,
// and the empty scale leaves the hit particle's size alone.
engine::Routine PlayerAttackManager::DefaultAttack(engine::Ref<AttackGemEffectConfig> config, int arrowCount) {
  return ShotLoop(
      {AttackKind::Plain, config, config->damageMultiplier, nullptr, _playerConfig->arrowHitParticle, std::nullopt},
      arrowCount);
}
// ShotLoop does not wait for the jumps that a chain hit starts; they may still be in flight when
// the next shot is aimed, which is why their damage is tracked as pending.
engine::Routine PlayerAttackManager::ChainAttack(engine::Ref<ChainAttackGemEffectConfig> config, int arrowCount) {
  return ShotLoop({AttackKind::Chain, config, config->damageMultiplier, &ArrowEffects::ChainEffect,
                   _playerConfig->chainAttack.arrowHitParticle, std::nullopt},
                  arrowCount);
}
// The range serves twice: as the splash radius in DealAOEDamage and as the hit particle's scale,
// so a range of 2 scales the particle to 2 on each axis.
engine::Routine PlayerAttackManager::AOEAttack(engine::Ref<AOEAttackGemEffectConfig> config, int arrowCount) {
  return ShotLoop({AttackKind::Area, config, config->damageMultiplier, &ArrowEffects::AOEEffect,
                   _playerConfig->aoeAttack.arrowHitParticle, config->range},
                  arrowCount);
}
engine::Routine PlayerAttackManager::DOTAttack(engine::Ref<DOTAttackGemEffectConfig> config, int arrowCount) {
  return ShotLoop({AttackKind::DamageOverTime, config, config->damageMultiplier, &ArrowEffects::DOTEffect,
                   _playerConfig->dotAttack.arrowHitParticle, std::nullopt},
                  arrowCount);
}

// Resets what the shots share. The new attack id marks chain jumps still in flight from the
// previous attack as old, so LandChainJump does not subtract their damage from the fresh table.
// Without it, an old jump of 5 would leave a pending value of -5, and an enemy with 10 health
// would be judged as having 15.
void PlayerAttackManager::StartAttackRoutine() {
  _player = PlayerManager::instance->GetPlayer();
  _startPos = _player->transform()->position();
  _particles.Forget();
  _accumulatedDamage.clear();
  ++_attackId;
  for (const engine::Ref<Enemy>& enemy : Wave()) {
    if (enemy) _accumulatedDamage[enemy.get()] = 0;
  }
}

// An enemy without an entry has nothing pending. The address serves only as a key and is not
// dereferenced.
int PlayerAttackManager::PendingChainDamage(const Enemy& enemy) const {
  auto it = _accumulatedDamage.find(&enemy);
  return it == _accumulatedDamage.end() ? 0 : it->second;
}

// Counts chain damage still on its way as already dealt: with 10 health and 10 pending the enemy
// is no longer a target, so no further shot is spent on it.
bool PlayerAttackManager::IsLiving(const Enemy& enemy) const {
  return engine::SubtractSaturated(enemy.health().currentHealth(), PendingChainDamage(enemy)) > 0;
}

// Measures from where the hero stands now, which for a melee hero is beside the last target. On
// equal distances the earlier enemy in the list wins; null means that nobody is left to aim at.
Enemy* PlayerAttackManager::GetClosestEnemy() const {
  const Vector3 from = _player->transform()->position();
  Enemy* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const engine::Ref<Enemy>& ref : Wave()) {
    Enemy* enemy = ref.get();
    if (!enemy) continue;
    const float d = Vector3::Distance(from, enemy->transform()->position());
    if (d < bestDistance && IsLiving(*enemy)) {
      best = enemy;
      bestDistance = d;
    }
  }
  return best;
}

// Picks the last living enemy in list order, not the nearest. Only the current enemy is excluded,
// so with two enemies A and B a chain can go from A to B and back to A.
Enemy* PlayerAttackManager::GetNextEnemy(const Enemy* currentEnemy) const {
  Enemy* result = nullptr;
  for (const engine::Ref<Enemy>& ref : Wave()) {
    Enemy* enemy = ref.get();
    if (enemy && enemy != currentEnemy && IsLiving(*enemy)) result = enemy;
  }
  return result;
}

int PlayerAttackManager::ShotDamage(const AttackPlan& plan, int shotIndex) const {
  const PlayerStatsManager& stats = *PlayerStatsManager::instance;
  ShotInputs in;
  in.damage = stats.GetDamage();
  in.permanentDamage = stats.GetPermanentDamage();
  in.shotIndex = shotIndex;
  in.turnCount = _turnCount;
  in.atkPerGem = Sum(PerkEffectType::ATK_PER_GEM);
  in.atkXTurns = Sum(PerkEffectType::ATK_X_TURNS);
  in.atkNoAoeDot = Sum(PerkEffectType::ATK_NO_AOE_DOT);
  in.chainFirstAtk = Sum(PerkEffectType::CHAIN_FIRST_ATK);
  // Set by AreaHit when an earlier shot of this attack killed its target; from then on it is added
  // to each later area shot.
  in.killBonusDamage = _killBonusDamage;
  in.damageMultiplier = plan.damageMultiplier;
  return CombatFormulas::ShotDamage(plan.kind, in);
}

float PlayerAttackManager::ShotSpeed(int shotIndex) const {
  const float speed = _playerConfig->arrowSpeedCurve.Evaluate(static_cast<float>(shotIndex));
  // Written as a negation so that NaN is caught as well as zero and negative speeds. ShotLoop
  // reads the returned 0 as "no travel time" and so never divides by it.
  if (!(speed > 0) || !std::isfinite(speed)) {
    engine::Log::Warning("PlayerAttackManager: arrowSpeedCurve is {} at shot {}; the shot lands at once", speed,
                         shotIndex);
    return 0;
  }
  return speed;
}

engine::Routine PlayerAttackManager::ShotLoop(AttackPlan plan, int arrowCount) {
  StartAttackRoutine();
  // Keeps a kill bonus earned in the previous attack out of this one.
  _killBonusDamage = 0;
  for (int i = 0; i < arrowCount; ++i) {
    Shot shot;
    shot.targetEnemy = GetClosestEnemy();
    // No living target ends the loop with the remaining shots unfired; the caller still goes on to
    // FinishAttacking.
    if (!shot.targetEnemy) co_return;
    Enemy& target = *shot.targetEnemy;
    // Two draws per shot from the one generator, in the order the attack kinds have always made
    // them: the plain attack rolls the critical hit before it aims, the other kinds aim first.
    // Swapping them hands each draw's value to the other use, so a seeded fight would land
    // other crits at other heights.
    auto aim = [&] {
      shot.targetPos =
          target.transform()->position() + Vector3::up() * engine::Random::Range(0.5f, 1.0f) + Vector3::left() * 0.5f;
    };
    if (plan.kind != AttackKind::Plain) aim();
    shot.damage = ShotDamage(plan, i);
    // Defence is read when the shot is aimed, not when it lands. With defence 10 and 0.3 ignored
    // it is 7, so damage 20 becomes 13, or 26 on a critical hit.
    const int def =
        CombatFormulas::EffectiveDefence(Sum(PerkEffectType::DEF_IGNORE), target.defence().currentDefence());
    shot.crit = engine::Random::Value() < Sum(PerkEffectType::CRIT_CHANCE);
    shot.finalDamage = CombatFormulas::FinalDamage(shot.damage, def, shot.crit);
    if (plan.kind == AttackKind::Plain) aim();

    const float speed = ShotSpeed(i);
    if (!Hero().melee) {
      engine::Transform* pivot = _player->arrowPivot.get();
      if (!pivot) throw engine::MissingReference("PlayerAttackManager: the hero has no arrowPivot");
      const float dist = Vector3::Distance(pivot->position(), shot.targetPos);
      // A distance of 6 at speed 12 gives 0.5 seconds. The same time drives the arrow's flight and
      // the wait below, so the next shot is not aimed until this flight time has passed.
      const float t = speed > 0 ? dist / speed : 0;
      LaunchArrow(plan, shot, t);
      co_await engine::WaitForSeconds(t);
    } else {
      const MeleeConfig& melee = _playerConfig->melee;
      const Vector3 landing = target.transform()->position() + Vector3::left() * melee.distanceFromEnemy;
      // A hero already at the landing point, as after a previous shot at the same enemy, skips
      // both the jump and its wait.
      if (Vector3::Distance(_player->transform()->position(), landing) > 0.01f) {
        engine::TransformTween::Jump(_player->transform(), landing, 0.25f, 1, melee.jumpToEnemyTime);
        co_await engine::WaitForSeconds(melee.jumpToEnemyTime);
      }
      MeleeHit.Raise();
      PlayerAttackStarted.Raise(shot.targetEnemy.get(), shot.damage);
      ScoreManager::instance->DepleteScore();
      // Here the curve's value shortens the swing instead of a flight: 0.5 seconds at speed 2
      // becomes 0.25, and speed 0 strikes without delay.
      const float swing = speed > 0 ? melee.basicAttackTime / speed : 0;
      co_await engine::WaitForSeconds(swing);
      Hit(plan, shot);
      co_await engine::WaitForSeconds(melee.delayBetweenAttacks);
    }
  }
}

// Prepares a pooled arrow and queues three steps in order: release, flight, hit. The shot is taken
// by value because the callbacks need their own copy after the loop has moved on.
void PlayerAttackManager::LaunchArrow(const AttackPlan& plan, Shot shot, float flightTime) {
  engine::Transform* pivot = _player->arrowPivot.get();
  const engine::Ref<engine::GameObject>& prefab = Hero().arrowPrefab;
  if (!prefab) throw engine::MissingReference("PlayerAttackManager: the ranged hero has no arrowPrefab");
  engine::GameObject* arrow = ObjectPoolManager::instance->Spawn(*prefab, pivot->position(), pivot->rotation(), pivot);
  if (auto* effects = arrow->GetComponent<ArrowEffects>()) {
    // A reused arrow may still show the look of another attack kind, so all looks are cleared
    // before the plan's own is switched on.
    effects->ClearEffects();
    if (plan.arrowLook) {
      if (const engine::Ref<engine::GameObject>& look = effects->*plan.arrowLook) look->SetActive(true);
    }
  }
  // Must come before the new sequence is created on this transform, or it would end that one as
  // well.
  engine::Tween::KillAll(arrow->transform());
  arrow->SetActive(false);
  // Stored before the callbacks copy the shot, so that Hit can return this arrow to the pool.
  shot.arrow = arrow;

  const float dist = Vector3::Distance(pivot->position(), shot.targetPos);
  engine::Ref<PlayerAttackManager> self(this);
  engine::Ref<engine::GameObject> arrowRef(arrow);
  // Close targets get a flatter arc: at distance 2 the height is half of arrowUpForce, and from
  // distance 4 on it is the full value.
  const float power = _playerConfig->arrowUpForce * std::min(1.0f, 0.25f * dist);
  engine::Sequence s = engine::Sequence::Create(arrow->transform());
  s.AppendCallback([self, arrowRef, shot] {
    ScoreManager::instance->DepleteScore();
    // Detached from the pivot before the flight, so the hero's movements no longer carry the arrow
    // along.
    arrowRef->transform()->SetParent(nullptr, true);
    arrowRef->SetActive(true);
    PlayerAttackStarted.Raise(shot.targetEnemy.get(), shot.damage);
    SoundManager::instance->PlaySound(SoundEffectsEnum::ArrowShoot);
  });
  ArrowFlight::Append(s, arrow->transform(), shot.targetPos, power, kArrowLandingAngle, flightTime);
  s.AppendCallback([self, plan, shot] {
    if (self) self->Hit(plan, shot);
  });
}

// Looks the target up again, since the enemy may have been destroyed after the shot was aimed. Its
// damage is then skipped.
void PlayerAttackManager::Hit(const AttackPlan& plan, Shot shot) {
  Enemy* target = shot.targetEnemy.get();
  if (target) {
    // Raised before the health changes, so listeners still see the enemy as it was before the
    // blow. The damage passed on is already doubled.
    if (shot.crit) CriticalHit.Raise(target, shot.finalDamage);
    Health& health = target->health();
    health.SetCurrentHealth(engine::SubtractSaturated(health.currentHealth(), shot.finalDamage));
  }
  if (!plan.hitParticle) return;  // a config without one was reported at load: the hit shows none
  engine::GameObject* spawned = _particles.Spawn(*plan.hitParticle->gameObject(), shot.targetPos);
  if (plan.hitParticleScale) {
    const float s = *plan.hitParticleScale;
    spawned->transform()->SetLocalScale(Vector3{s, s, s});
  }
  // Melee shots carry no arrow.
  if (shot.arrow) ObjectPoolManager::instance->Despawn(*shot.arrow);
  if (!target) return;  // the wave is gone (the fight was won): nothing left to strike
  ApplyConsequences(plan, *target);
}

// Takes the place of the shared FinishAttacking to add the melee hero's return, the end event and
// the particle cleanup. The turn advances before the cleanup, so the next step need not wait while
// the last hit effects play out.
engine::Routine PlayerAttackManager::FinishAttacking() {
  if (Hero().melee) {
    const MeleeConfig& melee = _playerConfig->melee;
    co_await engine::WaitForSeconds(melee.delayAfterAttacks);
    // Goes back to the position StartAttackRoutine saved before the first shot. The wait that
    // follows has its own length, so a value shorter than the jump lets the turn move on while the
    // hero is still in the air.
    if (_player) engine::TransformTween::Jump(_player->transform(), _startPos, 0.25f, 1, melee.jumpToEnemyTime);
    co_await engine::WaitForSeconds(melee.delayAfterJumpBack);
  }
  AttackSequenceEnded.Raise();
  co_await engine::WaitForSeconds(_turnConfig->delayAfterPlayerAttacks);
  TurnQueue::instance->NextStep();
  co_await engine::WaitForSeconds(PooledEffects::kLifetime);
  _particles.ReturnAll();
}

void PlayerAttackManager::Describe(engine::Fields<PlayerAttackManager> f) { DescribeTurn(f, "_attackGemTypes"); }

}  // namespace Game
