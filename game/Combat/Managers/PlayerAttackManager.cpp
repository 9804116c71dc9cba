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
#include "game/StatusEffects/DOTEffect.h"
#include "game/StatusEffects/DamageBuffEffect.h"
#include "game/StatusEffects/FireDOTEffect.h"
#include "game/StatusEffects/GetOrAddEffect.h"
#include "game/Turn/Config/TurnConfig.h"
#include "game/Turn/Managers/TurnQueue.h"

ENGINE_REGISTER(Game::PlayerAttackManager);

namespace Game {

namespace {

using engine::Vector3;

const PlayableCharacter& Hero() {
  const PlayableCharacter* hero = PlayableCharactersManager::instance->CurrentCharacter();
  if (!hero) throw engine::MissingReference("PlayerAttackManager: no hero is selected");
  return *hero;
}

// The wave; empty where no EnemiesManager is loaded (a board without a fight).
const EnemyList& Wave() {
  static const EnemyList kNone;
  return EnemiesManager::instance ? EnemiesManager::instance->enemies : kNone;
}

float Sum(PerkEffectType type) { return PerkManager::instance->GetOwnedPerksBonusSum(type); }

}  // namespace

void PlayerAttackManager::OnEnable() {
  TurnQueue::TurnStepChanged.Join(this, &PlayerAttackManager::OnTurnStepChanged);
  GameModeManager::GameModeChanged.Join(this, &PlayerAttackManager::OnGameModeChanged);
}

void PlayerAttackManager::OnDisable() {
  TurnQueue::TurnStepChanged.Leave(this, &PlayerAttackManager::OnTurnStepChanged);
  GameModeManager::GameModeChanged.Leave(this, &PlayerAttackManager::OnGameModeChanged);
}

void PlayerAttackManager::OnGameModeChanged(GameMode) { _turnCount = 0; }

void PlayerAttackManager::OnTurnStepChanged(TurnStep currentStep) {
  if (currentStep != TurnStep::PlayerAttack) return;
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
  if (!GemInputController::instance->LinkTypeIsOneOf(_attackGemTypes)) co_return;

  const int arrowCount = ScoreManager::instance->playerScore();
  AttackSequenceStarted.Raise(arrowCount);

  engine::Ref<GemEffectConfig> effect = type->effectConfig;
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

engine::Routine PlayerAttackManager::DefaultAttack(engine::Ref<AttackGemEffectConfig> config, int arrowCount) {
  return ShotLoop(AttackKind::Plain, config, arrowCount);
}
engine::Routine PlayerAttackManager::ChainAttack(engine::Ref<ChainAttackGemEffectConfig> config, int arrowCount) {
  return ShotLoop(AttackKind::Chain, config, arrowCount);
}
engine::Routine PlayerAttackManager::AOEAttack(engine::Ref<AOEAttackGemEffectConfig> config, int arrowCount) {
  return ShotLoop(AttackKind::Area, config, arrowCount);
}
engine::Routine PlayerAttackManager::DOTAttack(engine::Ref<DOTAttackGemEffectConfig> config, int arrowCount) {
  return ShotLoop(AttackKind::DamageOverTime, config, arrowCount);
}

void PlayerAttackManager::StartAttackRoutine() {
  _player = PlayerManager::instance->GetPlayer();
  _startPos = _player->transform()->position();
  _arrows.clear();
  _particles.clear();
  _accumulatedDamage.clear();
  ++_attackId;
  for (const engine::Ref<Enemy>& enemy : Wave()) {
    if (enemy) _accumulatedDamage[enemy.get()] = 0;
  }
}

int PlayerAttackManager::PendingChainDamage(const Enemy& enemy) const {
  auto it = _accumulatedDamage.find(&enemy);
  return it == _accumulatedDamage.end() ? 0 : it->second;
}

bool PlayerAttackManager::IsLiving(const Enemy& enemy) const {
  return enemy.health().currentHealth() - PendingChainDamage(enemy) > 0;
}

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

Enemy* PlayerAttackManager::GetNextEnemy(const Enemy* currentEnemy) const {
  Enemy* result = nullptr;
  for (const engine::Ref<Enemy>& ref : Wave()) {
    Enemy* enemy = ref.get();
    if (enemy && enemy != currentEnemy && IsLiving(*enemy)) result = enemy;
  }
  return result;
}

int PlayerAttackManager::ShotDamage(AttackKind kind, const GemEffectConfig& config, int shotIndex) const {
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
  in.killBonusDamage = _killBonusDamage;
  switch (kind) {
    case AttackKind::Plain: in.damageMultiplier = static_cast<const AttackGemEffectConfig&>(config).damageMultiplier; break;
    case AttackKind::Chain:
      in.damageMultiplier = static_cast<const ChainAttackGemEffectConfig&>(config).damageMultiplier;
      break;
    case AttackKind::Area: in.damageMultiplier = static_cast<const AOEAttackGemEffectConfig&>(config).damageMultiplier; break;
    case AttackKind::DamageOverTime:
      in.damageMultiplier = static_cast<const DOTAttackGemEffectConfig&>(config).damageMultiplier;
      break;
  }
  return CombatFormulas::ShotDamage(kind, in);
}

float PlayerAttackManager::ShotSpeed(int shotIndex) const {
  const float speed = _playerConfig->arrowSpeedCurve.Evaluate(static_cast<float>(shotIndex));
  if (!(speed > 0) || !std::isfinite(speed)) {
    engine::Log::Warning("PlayerAttackManager: arrowSpeedCurve is {} at shot {}; the shot lands at once", speed,
                         shotIndex);
    return 0;
  }
  return speed;
}

engine::Routine PlayerAttackManager::ShotLoop(AttackKind kind, engine::Ref<GemEffectConfig> config, int arrowCount) {
  StartAttackRoutine();
  _killBonusDamage = 0;
  for (int i = 0; i < arrowCount; ++i) {
    Shot shot;
    shot.targetEnemy = GetClosestEnemy();
    if (!shot.targetEnemy) co_return;
    Enemy& target = *shot.targetEnemy;
    auto aim = [&] {
      shot.targetPos = target.transform()->position() + Vector3::up() * engine::Random::Range(0.5f, 1.0f) +
                       Vector3::left() * 0.5f;
    };
    if (kind != AttackKind::Plain) aim();
    shot.damage = ShotDamage(kind, *config, i);
    const int def = CombatFormulas::EffectiveDefence(Sum(PerkEffectType::DEF_IGNORE), target.defence().currentDefence());
    shot.crit = engine::Random::Value() < Sum(PerkEffectType::CRIT_CHANCE);
    shot.finalDamage = CombatFormulas::FinalDamage(shot.damage, def, shot.crit);
    if (kind == AttackKind::Plain) aim();

    const float speed = ShotSpeed(i);
    if (!Hero().melee) {
      engine::Transform* pivot = _player->arrowPivot.get();
      if (!pivot) throw engine::MissingReference("PlayerAttackManager: the hero has no arrowPivot");
      const float dist = Vector3::Distance(pivot->position(), shot.targetPos);
      const float t = speed > 0 ? dist / speed : 0;
      LaunchArrow(kind, config, shot, t);
      co_await engine::WaitForSeconds(t);
    } else {
      const MeleeConfig& melee = _playerConfig->melee;
      const Vector3 landing = target.transform()->position() + Vector3::left() * melee.distanceFromEnemy;
      if (Vector3::Distance(_player->transform()->position(), landing) > 0.01f) {
        engine::TransformTween::Jump(_player->transform(), landing, 0.25f, 1, melee.jumpToEnemyTime);
        co_await engine::WaitForSeconds(melee.jumpToEnemyTime);
      }
      MeleeHit.Raise();
      PlayerAttackStarted.Raise(shot.targetEnemy.get(), shot.damage);
      ScoreManager::instance->DepleteScore();
      const float swing = speed > 0 ? melee.basicAttackTime / speed : 0;
      co_await engine::WaitForSeconds(swing);
      Hit(kind, config, shot);
      co_await engine::WaitForSeconds(melee.delayBetweenAttacks);
    }
  }
}

void PlayerAttackManager::LaunchArrow(AttackKind kind, engine::Ref<GemEffectConfig> config, Shot shot,
                                      float flightTime) {
  engine::Transform* pivot = _player->arrowPivot.get();
  const engine::Ref<engine::GameObject>& prefab = Hero().arrowPrefab;
  if (!prefab) throw engine::MissingReference("PlayerAttackManager: the ranged hero has no arrowPrefab");
  engine::GameObject* arrow = ObjectPoolManager::instance->Spawn(*prefab, pivot->position(), pivot->rotation(), pivot);
  if (auto* effects = arrow->GetComponent<ArrowEffects>()) {
    effects->ClearEffects();
    engine::Ref<engine::GameObject> look = kind == AttackKind::Chain            ? effects->ChainEffect
                                           : kind == AttackKind::Area           ? effects->AOEEffect
                                           : kind == AttackKind::DamageOverTime ? effects->DOTEffect
                                                                                : nullptr;
    if (look) look->SetActive(true);
  }
  _arrows.emplace_back(arrow);
  engine::Tween::KillAll(arrow->transform());
  arrow->SetActive(false);
  shot.arrow = arrow;

  const float dist = Vector3::Distance(pivot->position(), shot.targetPos);
  engine::Ref<PlayerAttackManager> self(this);
  engine::Ref<engine::GameObject> arrowRef(arrow);
  const float power = _playerConfig->arrowUpForce * std::min(1.0f, 0.25f * dist);
  engine::Sequence s = engine::Sequence::Create(arrow->transform());
  s.AppendCallback([self, arrowRef, shot] {
    ScoreManager::instance->DepleteScore();
    arrowRef->transform()->SetParent(nullptr, true);
    arrowRef->SetActive(true);
    PlayerAttackStarted.Raise(shot.targetEnemy.get(), shot.damage);
    SoundManager::instance->PlaySound(SoundEffectsEnum::ArrowShoot);
  });
  s.Append(engine::TransformTween::Jump(arrow->transform(), shot.targetPos, power, 1, flightTime));
  s.Join(engine::TransformTween::Rotate(arrow->transform(), Vector3{0, 0, -35}, 0.66f * flightTime)
             .SetEase(engine::Ease::OutQuad));
  s.AppendCallback([self, kind, config, shot] {
    if (self) self->Hit(kind, config, shot);
  });
}

void PlayerAttackManager::Hit(AttackKind kind, engine::Ref<GemEffectConfig> config, Shot shot) {
  Enemy* target = shot.targetEnemy.get();
  if (target) {
    if (shot.crit) CriticalHit.Raise(target, shot.finalDamage);
    Health& health = target->health();
    health.SetCurrentHealth(health.currentHealth() - shot.finalDamage);
  }
  const engine::Ref<engine::ParticleSystem>& particle =
      kind == AttackKind::Chain            ? _playerConfig->chainAttack.arrowHitParticle
      : kind == AttackKind::Area           ? _playerConfig->aoeAttack.arrowHitParticle
      : kind == AttackKind::DamageOverTime ? _playerConfig->dotAttack.arrowHitParticle
                                           : _playerConfig->arrowHitParticle;
  engine::GameObject* spawned = ObjectPoolManager::instance->Spawn(*particle->gameObject(), shot.targetPos);
  _particles.emplace_back(spawned);
  if (kind == AttackKind::Area) {
    const float range = config.As<AOEAttackGemEffectConfig>()->range;
    spawned->transform()->SetLocalScale(Vector3{range, range, range});
  }
  if (shot.arrow) ObjectPoolManager::instance->Despawn(*shot.arrow);
  if (!target) return;  // the wave is gone (the fight was won): nothing left to strike

  switch (kind) {
    case AttackKind::Plain: return;
    case AttackKind::Chain: ChainHit(*target, *config.As<ChainAttackGemEffectConfig>()); return;
    case AttackKind::Area: AreaHit(*target, *config.As<AOEAttackGemEffectConfig>()); return;
    case AttackKind::DamageOverTime: AddDOTDamage(*target, *config.As<DOTAttackGemEffectConfig>()); return;
  }
}

void PlayerAttackManager::ChainHit(Enemy& target, const ChainAttackGemEffectConfig& config) {
  if (!target.GetComponent<DamageBuffEffect>()) {
    auto& buff = GetOrAddEffect<DamageBuffEffect>(*target.gameObject());
    buff.damageMultiplier = Sum(PerkEffectType::CHAIN_ATK_DEBUFF);
    buff.turnsRemaining = 1;
    buff.ApplyChange(target);
  }
  int k = config.jumpCount;
  if (engine::Random::Value() < Sum(PerkEffectType::CHAIN_NEXT_CHANCE)) ++k;
  if (k >= 1) {
    const int damage =
        engine::RoundToInt(static_cast<float>(PlayerStatsManager::instance->GetDamage()) * config.damageMultiplier);
    ChainJumpDamage(target, k, damage);
  }
}

void PlayerAttackManager::ChainJumpDamage(Enemy& currentEnemy, int jumpCount, int damage) {
  const int jumpsLeft = jumpCount - 1;
  Enemy* newEnemy = GetNextEnemy(&currentEnemy);
  if (!newEnemy) return;
  const int finalDamage = CombatFormulas::FinalDamage(damage, currentEnemy.defence().currentDefence());
  _accumulatedDamage[newEnemy] += finalDamage;

  const ChainAttackConfig& chain = _playerConfig->chainAttack;
  engine::GameObject* particle = ObjectPoolManager::instance->Spawn(*chain.chainParticle->gameObject(),
                                                                  currentEnemy.transform()->position() + Vector3::up());
  engine::Tween::KillAll(particle->transform());  // a resting copy carries no flight of another jump
  engine::Ref<PlayerAttackManager> self(this);
  engine::Ref<Enemy> target(newEnemy);
  engine::Ref<engine::GameObject> particleRef(particle);
  const int attackId = _attackId;
  engine::TransformTween::Move(particle->transform(), newEnemy->transform()->position() + Vector3::up(), chain.jumpTime)
      .OnComplete([self, target, particleRef, finalDamage, jumpsLeft, damage, attackId] {
        if (self) self->LandChainJump(target, particleRef, finalDamage, jumpsLeft, damage, attackId);
      });
}

void PlayerAttackManager::LandChainJump(engine::Ref<Enemy> newEnemy, engine::Ref<engine::GameObject> particle,
                                        int finalDamage, int jumpsLeft, int damage, int attackId) {
  if (particle) ObjectPoolManager::instance->Despawn(*particle);
  if (!newEnemy) return;  // the enemy is gone: the chain ends
  if (attackId == _attackId) _accumulatedDamage[newEnemy.get()] -= finalDamage;
  Health& health = newEnemy->health();
  health.SetCurrentHealth(health.currentHealth() - finalDamage);
  if (jumpsLeft > 0) ChainJumpDamage(*newEnemy, jumpsLeft, damage);
}

void PlayerAttackManager::AreaHit(Enemy& target, const AOEAttackGemEffectConfig& config) {
  DealAOEDamage(target, config);
  AddFireDOTDamage(target);
  if (target.health().currentHealth() <= 0) {
    _killBonusDamage = CombatFormulas::KillBonus(Sum(PerkEffectType::AOE_KILL_BONUS),
                                                 PlayerStatsManager::instance->GetPermanentDamage());
  }
}

void PlayerAttackManager::DealAOEDamage(Enemy& currentEnemy, const AOEAttackGemEffectConfig& config) {
  const PlayerStatsManager& stats = *PlayerStatsManager::instance;
  const Vector3 centre = currentEnemy.transform()->position();
  const EnemyList wave = Wave();  // a setter's listeners may change the list
  for (const engine::Ref<Enemy>& ref : wave) {
    Enemy* enemy = ref.get();
    if (!enemy || enemy == &currentEnemy || !IsLiving(*enemy)) continue;
    if (Vector3::Distance(enemy->transform()->position(), centre) > config.range) continue;
    const int splash =
        CombatFormulas::SplashDamage(stats.GetDamage(), config.aoeDamageMultiplier, stats.GetPermanentDamage(),
                                     Sum(PerkEffectType::AOE_ATK_BONUS), enemy->defence().currentDefence());
    Health& health = enemy->health();
    health.SetCurrentHealth(health.currentHealth() - splash);
  }
}

void PlayerAttackManager::AddFireDOTDamage(Enemy& currentEnemy) {
  if (!IsLiving(currentEnemy)) return;
  const int damage = CombatFormulas::FireDamage(Sum(PerkEffectType::AOE_DOTBONUS));
  if (damage <= 0) return;
  auto& fire = GetOrAddEffect<FireDOTEffect>(*currentEnemy.gameObject());
  fire.damage = damage;
  fire.turnsRemaining = 2;
}

void PlayerAttackManager::AddDOTDamage(Enemy& currentEnemy, const DOTAttackGemEffectConfig& config) {
  if (!IsLiving(currentEnemy)) return;
  const PlayerStatsManager& stats = *PlayerStatsManager::instance;
  auto& dot = GetOrAddEffect<DOTEffect>(*currentEnemy.gameObject());
  dot.damage = CombatFormulas::DotDamage(stats.GetDamage(), config.dotDamageMultiplier, stats.GetPermanentDamage(),
                                         Sum(PerkEffectType::DOT_ATK));
  dot.turnsRemaining = CombatFormulas::DotTurns(config.dotTurnCount, Sum(PerkEffectType::DOT_DURATION));
  dot.maxTurns = dot.turnsRemaining;
}

engine::Routine PlayerAttackManager::FinishAttacking() {
  if (Hero().melee) {
    const MeleeConfig& melee = _playerConfig->melee;
    co_await engine::WaitForSeconds(melee.delayAfterAttacks);
    if (_player) engine::TransformTween::Jump(_player->transform(), _startPos, 0.25f, 1, melee.jumpToEnemyTime);
    co_await engine::WaitForSeconds(melee.delayAfterJumpBack);
  }
  AttackSequenceEnded.Raise();
  co_await engine::WaitForSeconds(_turnConfig->delayAfterPlayerAttacks);
  TurnQueue::instance->NextStep();
  co_await engine::WaitForSeconds(2.0f);
  ObjectPoolManager::instance->DespawnAll(_particles);
}

void PlayerAttackManager::Describe(engine::Fields<PlayerAttackManager> f) {
  Singleton::Describe(f);
  f.Add("_playerConfig", &PlayerAttackManager::_playerConfig);
  f.Add("_turnConfig", &PlayerAttackManager::_turnConfig);
  f.Add("_attackGemTypes", &PlayerAttackManager::_attackGemTypes);
}

}  // namespace Game
