/*
 * Pushes an enemy's stat record into its Health and Defence, and can replace that record with a
 * scaled one. Awake must have run before OnEnable or ScaleStats, since both write through the
 * component references it takes.
 */
#include "game/Enemies/Enemy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Numbers.h"
#include "game/Defence/Defence.h"
#include "game/Health/Health.h"

namespace Game {
namespace {

// s + round((m * s) * days), then times the loop multiplier and truncated.
int Grown(int stat, float multiplier, int days, float loopMultiplier) {
  // For stat 20, multiplier 0.1, 3 days and loop 1.25, the growth is 6 and 26 * 1.25 = 32.5 is
  // truncated to 32.
  const int grow = engine::RoundToInt(multiplier * static_cast<float>(stat) * static_cast<float>(days));
  return engine::TruncateToInt(static_cast<float>(stat + grow) * loopMultiplier);
}

}  // namespace

void Enemy::Describe(engine::Fields<Enemy> f) {
  f.Add("chapterID", &Enemy::chapterID);
  f.Add("enemyID", &Enemy::enemyID);
  f.Add("enemyConfig", &Enemy::enemyConfig);
}

Health& Enemy::health() const { return *_health; }
Defence& Enemy::defence() const { return *_defence; }

void Enemy::Awake() {
  _health = gameObject()->GetComponent<Health>();
  _defence = gameObject()->GetComponent<Defence>();
}

void Enemy::OnEnable() {
  // The maximum goes first because the current-health setter clamps to it; a raised health would
  // otherwise be cut to the old maximum.
  _health->SetMaxHealth(enemyConfig.maxHealth);
  _health->SetCurrentHealth(enemyConfig.maxHealth);
  _defence->SetCurrentDefence(enemyConfig.defence);
  _defence->fullDefence = false;
}

void Enemy::ScaleStats(const EnemyStatScalingMultipliers& multipliers, int days, float loopMultiplier) {
  // Day 1 with loop factor 1 is not skipped: it still adds one day's growth.
  if (days <= 1 && loopMultiplier == 0.0f) return;
  // This is a reference to the live record, so it may be read only until the move below replaces
  // it.
  const EnemyConfig& old = enemyConfig;
  EnemyConfig grown;
  grown.number = old.number;
  grown.id = old.id;
  grown.name = old.name;
  grown.maxHealth = Grown(old.maxHealth, multipliers.maxHealth, days, loopMultiplier);
  grown.damage = Grown(old.damage, multipliers.damage, days, loopMultiplier);
  grown.defence = Grown(old.defence, multipliers.defence, days, loopMultiplier);
  grown.exp = old.exp;
  grown.gold =
      old.gold + engine::RoundToInt(multipliers.gold * static_cast<float>(old.gold) * static_cast<float>(days));
  grown.attacksPerTurn = old.attacksPerTurn;
  enemyConfig = std::move(grown);
  OnEnable();
}

}  // namespace Game
