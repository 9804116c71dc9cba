#pragma once
// Game::Enemy — the abstract enemy component; its object also carries a Health, a Defence and an
// EnemyAnimator (whose `view` is the enemy's visual root). MeleeEnemy and RangedEnemy supply the
// attack.
//
// - Creation step: takes the Health and the Defence of its own object.
// - Enable step (every enable, and again after ScaleStats), in order: maximum health =
//   enemyConfig.maxHealth (floored at 0), current health = enemyConfig.maxHealth (through the
//   clamping setter, so the Health's change and hit notifications follow its own rules),
//   defence = enemyConfig.defence (floored at 0), fullDefence = false. An object without Health
//   or Defence fails here with engine::MissingReference.
// - ScaleStats(m, days, loop): with days <= 1 and loop exactly 0, nothing at all happens. Otherwise
//   the enemy gets a new record: number, id, name, exp and attacksPerTurn copied, prefab empty; each
//   of maxHealth, damage and defence becomes truncate(float(s + round((m.s * s) * days)) * loop),
//   gold becomes gold + round((m.gold * gold) * days) (no loop factor); products in single
//   precision, rounding ties to even. Then the enable step runs again (health refilled, defence
//   reset). With m = 0.1 / 0.05 / 0.2 / 0.5 an enemy of 45 / 12 / 3 / gold 10 at day 4, loop 1
//   becomes 63 / 14 / 5 / gold 30.
// - Attack(player): the enemy's whole attack turn, a routine run by the enemy turn.
//
// Each enemy owns its record: a copy of a template copies the record with it.
// EnemyAttackStarted and EnemyAttacked (enemy, damage) are raised by the attacks.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "game/Enemies/Config/EnemyConfig.h"
#include "game/Enemies/Config/EnemyStatScalingMultipliers.h"

namespace Game {

class Defence;
class Health;
class Player;

class Enemy : public engine::Behaviour {
 public:
  static inline engine::Event<Enemy*, int> EnemyAttacked;
  static inline engine::Event<Enemy*, int> EnemyAttackStarted;

  int chapterID = 0;    // editor value; read by nothing
  std::string enemyID;  // editor value; read by nothing
  EnemyConfig enemyConfig;

  virtual void ScaleStats(const EnemyStatScalingMultipliers& multipliers, int days, float loopMultiplier);
  virtual engine::Routine Attack(engine::Ref<Player> player) = 0;

  Health& health() const;
  Defence& defence() const;

  static void Describe(engine::Fields<Enemy> f);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Ref<Health> _health;
  engine::Ref<Defence> _defence;
};

}  // namespace Game
