/*
 * Checks how an enemy's stats grow with the day count and the loop factor, and that copies of one
 * template do not share their record. The parameterised test writes a record onto a fresh copy,
 * wounds it, calls ScaleStats and compares both the new record and the live health and defence
 * with the table. The other test edits one copy and looks for the change in its sibling and in the
 * template. Both build the world with Make before they copy the template.
 */
#include <gtest/gtest.h>

#include "engine/core/Quaternion.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TemplateDatabase.h"
#include "game/Defence/Defence.h"
#include "game/Enemies/Enemy.h"
#include "game/Health/Health.h"
#include "tests/CaseName.h"
#include "tests/game/Enemies/EnemyWorld.h"

namespace {

using Game::Enemy;
using Game::EnemyStatScalingMultipliers;

struct ScaleCase {
  int maxHealth, damage, defence, gold;
  EnemyStatScalingMultipliers m;
  int days;
  float loop;
  int wantHealth, wantDamage, wantDefence, wantGold;
};

// Growth per day as a share of the base value, in the order health, damage, defence, gold.
constexpr EnemyStatScalingMultipliers kExample{0.1f, 0.05f, 0.2f, 0.5f};

class ScaleStats : public EnemyWorld::Fixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleStats, GrowsEachStatByDayAndLoopAndRefillsTheEnemy) {
  Make(0);
  const ScaleCase& c = GetParam();
  Enemy* enemy =
      engine::Instantiate(*engine::Templates::Get("TestGrunt"), {}, engine::Quaternion{})->GetComponent<Enemy>();
  enemy->enemyConfig.maxHealth = c.maxHealth;
  enemy->enemyConfig.damage = c.damage;
  enemy->enemyConfig.defence = c.defence;
  enemy->enemyConfig.gold = c.gold;
  enemy->enemyConfig.attacksPerTurn = 3;
  // Set so that the check below can tell the original record, which keeps it, from a scaled one,
  // which does not.
  enemy->enemyConfig.prefab = engine::Templates::Get("TestGrunt");
  enemy->health().SetCurrentHealth(1);  // a wound: the enable step refills it

  enemy->ScaleStats(c.m, c.days, c.loop);
  const Game::EnemyConfig& r = enemy->enemyConfig;
  EXPECT_EQ(r.maxHealth, c.wantHealth);
  EXPECT_EQ(r.damage, c.wantDamage);
  EXPECT_EQ(r.defence, c.wantDefence);
  EXPECT_EQ(r.gold, c.wantGold);
  // The exp and the name are not set above: they come from the template and have to survive the
  // scaling.
  EXPECT_EQ(r.exp, 2);
  EXPECT_EQ(r.attacksPerTurn, 3);
  EXPECT_EQ(r.name, "Grunt");
  // Only this combination leaves the record and the wound alone. Day 0 with loop 1 changes no
  // number, yet it still makes a new record and refills the enemy.
  const bool noOp = c.days <= 1 && c.loop == 0.0f;
  EXPECT_EQ(bool(r.prefab), noOp) << "a scaled record carries no template";
  // The record may hold a negative stat, but the live values stop at 0: defence -2 stays -2 in the
  // record and becomes 0 on the enemy.
  EXPECT_EQ(enemy->health().maxHealth(), std::max(c.wantHealth, 0));
  EXPECT_EQ(enemy->health().currentHealth(), noOp ? 1 : std::max(c.wantHealth, 0));
  EXPECT_EQ(enemy->defence().currentDefence(), noOp ? c.defence : std::max(c.wantDefence, 0));
}

// Growth is base * share * days, rounded with halves to even, then added; health, damage and
// defence are next multiplied by the loop and cut to whole numbers. Health 45 on day 4 gains 18 to
// 63, and loop 1.5 makes 94.5, so 94. Gold ignores the loop: 10 + 20 = 30.
INSTANTIATE_TEST_SUITE_P(
    Table, ScaleStats,
    ::testing::Values(ScaleCase{45, 12, 3, 10, kExample, 1, 0, 45, 12, 3, 10},  // nothing done
                      ScaleCase{45, 12, 3, 10, kExample, 0, 0, 45, 12, 3, 10},  // nothing done
                      ScaleCase{45, 12, 3, 10, kExample, 0, 1, 45, 12, 3, 10},  // a new record, same values
                      ScaleCase{45, 12, 3, 10, kExample, 4, 1, 63, 14, 5, 30},
                      ScaleCase{45, 12, 3, 10, kExample, 4, 1.5f, 94, 21, 7, 30},
                      ScaleCase{45, 12, 3, 10, kExample, 5, 1, 67, 15, 6, 35},
                      ScaleCase{25, 0, 0, 10, {0.1f, 0, 0, 0.25f}, 5, 1, 37, 0, 0, 22},  // 12.5 -> 12 twice
                      ScaleCase{25, 0, 0, 0, {0.1f, 0, 0, 0}, 3, 1, 33, 0, 0, 0},        // 7.5 -> 8
                      ScaleCase{7, 7, 7, 10, {}, 0, 0.5f, 3, 3, 3, 10},                  // shrinks; gold kept
                      ScaleCase{45, 12, 3, 10, kExample, 2, 0, 0, 0, 0, 20},             // loop 0 from day 2
                      ScaleCase{45, 12, -2, 10, {}, 0, 1, 45, 12, -2, 10}),              // defence floored at 0
    [](const auto& test) {
      // The index keeps the names unique, as GoogleTest requires: several rows share the same
      // health and days.
      return "Case" + std::to_string(test.index) + "Health" + testnames::Number(test.param.maxHealth) + "Days" +
             testnames::Number(test.param.days);
    });

using EnemyTest = EnemyWorld::Fixture;

TEST_F(EnemyTest, ACopyOfATemplateOwnsItsRecordAndIsFilledFromItWhenEnabled) {
  Make(0);
  engine::GameObject* prefab = engine::Templates::Get("TestGrunt");
  Enemy* a = engine::Instantiate(*prefab, {}, engine::Quaternion{})->GetComponent<Enemy>();
  Enemy* b = engine::Instantiate(*prefab, {}, engine::Quaternion{})->GetComponent<Enemy>();
  EXPECT_EQ(a->health().maxHealth(), 45);
  EXPECT_EQ(a->health().currentHealth(), 45);
  EXPECT_EQ(a->defence().currentDefence(), 3);
  // Changed after both copies exist, so a record shared with `b` or with the template would show
  // 99 there.
  a->enemyConfig.damage = 99;
  EXPECT_EQ(b->enemyConfig.damage, 12);
  EXPECT_EQ(prefab->GetComponent<Enemy>()->enemyConfig.damage, 12);
}

}  // namespace
