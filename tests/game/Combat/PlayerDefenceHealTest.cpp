// The hero's defence and heal turns driven at the PlayerAttack step: the defence bonus, full
// defence through the enemies' turn and its single removal; the heal with its particle burst; and
// the one NextStep of each turn.
#include <gtest/gtest.h>

#include <climits>

#include <ostream>
#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "game/Combat/Managers/PlayerDefenceManager.h"
#include "game/Combat/Managers/PlayerHealManager.h"
#include "game/Gems/Config/GemEffectConfig.h"
#include "game/Perks/PerkEffectType.h"
#include "tests/CaseName.h"
#include "tests/game/Combat/AttackWorld.h"

namespace {

using AttackWorld::kFrame;
using Game::PlayerDefenceManager;
using Game::TurnStep;

class HeroTurn : public AttackWorld::Fixture {
 protected:
  // Both heroes have defence 5; the bonuses give total = 5 + permanent + run.
  void SetDefence(int permanentBonus, int runBonus) {
    stats().UpgradeDefence(true, permanentBonus);
    stats().UpgradeDefence(false, runBonus);
  }
  Game::DefenceGemEffectConfig& defenceGem() { return Asset<Game::DefenceGemEffectConfig>("AttackDefenceEffect"); }
  // From the resting EnemyAttack step on to the next one to come: one step.
  void Advance() { queue().NextStep(); }
  // Game time from the PlayerAttack announcement to the turn's NextStep.
  float TimeToEnemyAttack() {
    const float start = Now();
    RunToEnemyAttack();
    return Now() - start;
  }
};

struct DefenceCase {
  int score, flat;
  float multiplier;
  int permanentBonus, runBonus;  // on top of the hero's defence 5
  float perk;                    // DEF_GEM_BONUS
  int bonus;                     // raised with PlayerDefenceStarted
  int during;                    // the hero's defence through the enemies' turn
};

void PrintTo(const DefenceCase& c, std::ostream* os) {
  *os << "score " << c.score << ", flat " << c.flat << ", multiplier " << c.multiplier << ", bonus " << c.bonus;
}

class DefenceTurn : public HeroTurn, public testing::WithParamInterface<DefenceCase> {};

TEST_P(DefenceTurn, TheBonusHoldsThroughTheEnemiesTurnAndIsTakenBackOnceAfterIt) {
  const DefenceCase c = GetParam();
  SetDefence(c.permanentBonus, c.runBonus);
  const int total = 5 + c.permanentBonus + c.runBonus;
  ASSERT_EQ(heroDefence().currentDefence(), total);
  defenceGem().flatDefenceBonus = c.flat;
  defenceGem().defenceStatMultiplier = c.multiplier;
  if (c.perk != 0) OwnPerk(Game::PerkEffectType::DEF_GEM_BONUS, c.perk);
  std::vector<int> raised;
  engine::testing::Listen<int> started(PlayerDefenceManager::PlayerDefenceStarted, [&](int b) { raised.push_back(b); });

  StartTurn("AttackDefenceGem", c.score);
  EXPECT_EQ(raised, (std::vector<int>{c.bonus}));
  EXPECT_NEAR(TimeToEnemyAttack(), 1.0f + 0.3f, 2.5f * kFrame) << "1 s, then delayAfterPlayerAttacks";
  EXPECT_EQ(heroDefence().currentDefence(), c.during);
  EXPECT_TRUE(heroDefence().fullDefence);
  h.StepSeconds(2, kFrame);
  EXPECT_EQ(Announced(TurnStep::EnemyAttack), 1);
  EXPECT_EQ(queue().CurrentStep(), TurnStep::EnemyAttack);

  // PostAttacksSpecialEffect removes it; FinishLevelCheck, FinishCombatCheck and the next turn's
  // steps find nothing left to take back.
  for (TurnStep step : {TurnStep::PostAttacksSpecialEffect, TurnStep::FinishLevelCheck, TurnStep::FinishCombatCheck,
                        TurnStep::PlayerInput}) {
    Advance();
    SCOPED_TRACE(static_cast<int>(step));
    EXPECT_EQ(queue().CurrentStep(), step);
    EXPECT_EQ(heroDefence().currentDefence(), total);
    EXPECT_FALSE(heroDefence().fullDefence);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DefenceTurn,
                         testing::Values(
                             // 4 x 8 + round(0.25 x (4 x 10)) + round(0.1 x (4 x 6) = 2.4) = 32 + 10 + 2.
                             DefenceCase{4, 8, 0.25f, 1, 4, 0.1f, 44, 54},
                             // 2 x 8 + round(0.25 x (2 x 5) = 2.5, ties to even) = 16 + 2.
                             DefenceCase{2, 8, 0.25f, 0, 0, 0, 18, 23}, DefenceCase{3, 8, 0, 0, 0, 0, 24, 29},
                             // A bonus of 0 or below changes no defence, and full defence still ends after the enemies.
                             DefenceCase{3, 0, 0, 0, 0, 0, 0, 5}, DefenceCase{3, -2, 0, 0, 0, 0, -6, 5}),
                         [](const auto& test) {
                           return "Score" + testnames::Number(test.param.score) + "Flat" +
                                  testnames::Number(test.param.flat) + "Bonus" + testnames::Number(test.param.bonus);
                         });

TEST_F(HeroTurn, ADefenceStatChangeDuringTheTurnKeepsTheBonusAndTheRemovalLeavesTheNewStat) {
  struct Case {
    int statChange;
    int during, after;
  };
  // Score 3, flat 8: bonus 24 over defence 5.
  for (Case c : {Case{4, 9 + 24, 9}, Case{-3, 2 + 24, 2}, Case{-10, 0 + 24, 0}}) {
    SCOPED_TRACE(c.statChange);
    PlayTurn("AttackDefenceGem", 3);
    ASSERT_EQ(heroDefence().currentDefence(), 29);
    stats().UpgradeDefence(false, c.statChange);
    EXPECT_EQ(heroDefence().currentDefence(), c.during);
    EXPECT_TRUE(heroDefence().fullDefence);
    Advance();
    EXPECT_EQ(heroDefence().currentDefence(), c.after);
    EXPECT_FALSE(heroDefence().fullDefence);
    Advance();
    EXPECT_EQ(heroDefence().currentDefence(), c.after);
    stats().UpgradeDefence(false, -c.statChange);
    ASSERT_EQ(heroDefence().currentDefence(), 5);
  }
}

// A maximum health at the top of the int range (an edited save, a runaway bonus): the heal's sum
// saturates instead of overflowing.
TEST_F(HeroTurn, AHealAtTheTopOfTheIntRangeSaturates) {
  heroHealth().SetMaxHealth(INT_MAX);
  heroHealth().SetCurrentHealth(INT_MAX - 1);
  StartTurn("AttackHealGem", 5);
  EXPECT_EQ(heroHealth().currentHealth(), INT_MAX);
}

TEST_F(HeroTurn, AHealAddsTheScoreUpToTheMaximumWithABurstOfAsManyParticles) {
  struct Case {
    int health, score, after;
  };
  for (Case c : {Case{40, 5, 45}, Case{100, 5, 100}, Case{98, 7, 100}}) {
    SCOPED_TRACE(c.health);
    heroHealth().SetCurrentHealth(c.health);
    std::vector<int> raised;
    engine::testing::Listen<int> started(Game::PlayerHealManager::PlayerHealStarted,
                                         [&](int a) { raised.push_back(a); });
    StartTurn("AttackHealGem", c.score);
    EXPECT_EQ(raised, (std::vector<int>{c.score}));
    EXPECT_EQ(heroHealth().currentHealth(), c.after);
    EXPECT_EQ(heroHealth().maxHealth(), 100);

    Game::ObjectPool& pool =
        Game::ObjectPoolManager::instance->GetOrCreatePool(*engine::Templates::Get("AttackHealParticle"));
    engine::ParticleSystem* burst = nullptr;
    for (int i = 0; i < pool.transform()->childCount(); ++i) {
      engine::GameObject* copy = pool.transform()->GetChild(i)->gameObject();
      if (copy->activeSelf()) burst = copy->GetComponent<engine::ParticleSystem>();
    }
    ASSERT_NE(burst, nullptr);
    EXPECT_NEAR(engine::Vector3::Distance(burst->transform()->position(), engine::Vector3{0, 1, 0}), 0, 1e-5f)
        << "one unit above the hero";
    ASSERT_EQ(burst->bursts.size(), 1u);
    EXPECT_EQ(burst->bursts[0].time, 0);
    EXPECT_EQ(burst->bursts[0].count, c.score);
    h.Step(1, kFrame);
    EXPECT_EQ(burst->particleCount(), c.score) << "emitted";

    EXPECT_NEAR(TimeToEnemyAttack(), 1.0f + 0.3f, 2.5f * kFrame) << "1 s, then delayAfterPlayerAttacks";
    EXPECT_EQ(ActiveInPool("AttackHealParticle"), 1);
    h.StepSeconds(0.75f, kFrame);
    EXPECT_EQ(ActiveInPool("AttackHealParticle"), 0) << "back in its pool 2 s after the heal";
    EXPECT_EQ(Announced(TurnStep::EnemyAttack), 1);
    EXPECT_EQ(queue().CurrentStep(), TurnStep::EnemyAttack);
  }
}

TEST_F(HeroTurn, EachLinkTypeIsTakenByOneManagerAlsoWhenItsFirstGemWasDestroyedByTheScoring) {
  AddEnemy({3, 0, 0}, 1000);
  struct Case {
    const char* gem;
    bool gemGone;
    const char* taker;
  };
  for (Case c : {Case{"AttackPlainGem", false, "attack"}, Case{"AttackPlainGem", true, "attack"},
                 Case{"AttackDefenceGem", true, "defence"}, Case{"AttackHealGem", true, "heal"},
                 Case{"AttackOddGem", true, "attack"}}) {
    SCOPED_TRACE(testing::Message() << c.gem << (c.gemGone ? ", gem destroyed" : ""));
    std::vector<std::string> takers;
    engine::testing::Listen<int> attacked(Game::PlayerAttackManager::AttackSequenceStarted,
                                          [&](int) { takers.push_back("attack"); });
    engine::testing::Listen<int> defended(PlayerDefenceManager::PlayerDefenceStarted,
                                          [&](int) { takers.push_back("defence"); });
    engine::testing::Listen<int> healed(Game::PlayerHealManager::PlayerHealStarted,
                                        [&](int) { takers.push_back("heal"); });
    PlayTurn(c.gem, 2, c.gemGone);
    h.StepSeconds(3, kFrame);
    EXPECT_EQ(takers, (std::vector<std::string>{c.taker}));
    EXPECT_EQ(Announced(TurnStep::EnemyAttack), 1);
    EXPECT_EQ(queue().CurrentStep(), TurnStep::EnemyAttack);
    Advance();  // the defence turn's removal
  }
}

}  // namespace
