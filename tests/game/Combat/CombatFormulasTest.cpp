// The number rules of the hero's turn, checked against worked examples.
#include "game/Combat/CombatFormulas.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Game::AttackKind;
using Game::CombatFormulas;
using Game::ShotInputs;

// The base is 10 x 1.5 = 15. The shot index drives the per-shot term, the turn count the
// every-third-turn term, and perm is the amount that the three bonus shares are taken from. Fields
// not set here keep the defaults of ShotInputs.
ShotInputs PlainExample(int shotIndex, int turnCount, int perm = 8) {
  ShotInputs in;
  in.damage = 10;
  in.permanentDamage = perm;
  in.damageMultiplier = 1.5f;
  in.shotIndex = shotIndex;
  in.turnCount = turnCount;
  in.atkPerGem = 0.25f;
  in.atkXTurns = 0.5f;
  in.atkNoAoeDot = 0.1f;
  return in;
}

TEST(CombatFormulas, PlainShotDamageFollowsTheWorkedExample) {
  // 15 + (0.25 x 8) x 2 + 8 x 0.5 (third turn) + 8 x 0.1 -> 1.
  EXPECT_EQ(CombatFormulas::ShotDamage(AttackKind::Plain, PlainExample(2, 3)), 24);
  // Turn 6 is a third turn like turn 3, so the total stays 24. Turn 4 loses that term: 15 + 4 + 1
  // = 20. Shot index 0 on turn 1 has neither the per-shot nor the turn term: 15 + 1 = 16.
  EXPECT_EQ(CombatFormulas::ShotDamage(AttackKind::Plain, PlainExample(2, 6)), 24);
  EXPECT_EQ(CombatFormulas::ShotDamage(AttackKind::Plain, PlainExample(2, 4)), 20);
  EXPECT_EQ(CombatFormulas::ShotDamage(AttackKind::Plain, PlainExample(0, 1)), 16);
  // Permanent 7: per shot (0.25 x 7) x 2 = 3.5 -> 4 (ties to even); 7 x 0.5 = 3.5 -> 4; 0.7 -> 1.
  EXPECT_EQ(CombatFormulas::ShotDamage(AttackKind::Plain, PlainExample(2, 3, 7)), 15 + 4 + 4 + 1);
}

TEST(CombatFormulas, EveryThirdTurn) {
  for (int turn : {1, 2, 4, 5, 7}) EXPECT_FALSE(CombatFormulas::IsEveryThirdTurn(turn)) << turn;
  for (int turn : {3, 6, 9}) EXPECT_TRUE(CombatFormulas::IsEveryThirdTurn(turn)) << turn;
}

// With permanent damage 8 the chain share is 0.5 x 8 = 4 and the atkNoAoeDot share 0.25 x 8 = 2,
// the same amount as the kill bonus.
TEST(CombatFormulas, TermsDependOnTheAttackKind) {
  ShotInputs in;
  in.damage = 10;
  in.permanentDamage = 8;
  in.chainFirstAtk = 0.5f;
  in.atkNoAoeDot = 0.25f;
  in.killBonusDamage = 2;
  EXPECT_EQ(CombatFormulas::ShotDamage(AttackKind::Plain, in), 12);           // 10 + 2
  EXPECT_EQ(CombatFormulas::ShotDamage(AttackKind::Chain, in), 16);           // 10 + 4 + 2
  EXPECT_EQ(CombatFormulas::ShotDamage(AttackKind::Area, in), 12);            // 10 + kill bonus 2
  EXPECT_EQ(CombatFormulas::ShotDamage(AttackKind::DamageOverTime, in), 10);  // base only
}

TEST(CombatFormulas, DefenceAndFinalDamage) {
  struct Case {
    float ignore;
    int defence, damage;
    bool crit;
    int expected;
  } cases[] = {
      {0.25f, 5, 24, false, 20},                            // 3.75 -> 4
      {0.25f, 5, 24, true, 40},  {0.5f, 5, 24, false, 22},  // 2.5 -> 2
      {1.0f, 5, 24, false, 24},                             // defence ignored
      {1.5f, 5, 24, false, 24},                             // a negative product counts as 0
      {0.0f, 4, 24, false, 20},  {0.0f, 24, 24, false, 1},  // at the defence
      {0.0f, 30, 24, false, 1},                             // below it
      {0.0f, 30, 24, true, 2},   {0.0f, 0, 0, false, 1},    // zero damage
      {0.0f, 3, -5, false, 1},                              // negative damage
  };
  for (const Case& c : cases) {
    // The order matters: defence is reduced and rounded, then subtracted, the result is raised to
    // at least 1, and only then is a critical hit doubled. Ignoring 0.25 of 5 leaves 3.75, so 4,
    // and 24 - 4 = 20 doubles to 40. Defence 30 leaves the minimum 1, doubled to 2.
    const int def = CombatFormulas::EffectiveDefence(c.ignore, c.defence);
    EXPECT_EQ(CombatFormulas::FinalDamage(c.damage, def, c.crit), c.expected)
        << "ignore " << c.ignore << " defence " << c.defence << " damage " << c.damage;
  }
}

TEST(CombatFormulas, SumsAtTheEndsOfTheIntRangeSaturate) {
  ShotInputs in;
  in.damage = INT_MAX;
  in.permanentDamage = INT_MAX;
  in.damageMultiplier = 1;
  in.chainFirstAtk = 1;
  in.atkNoAoeDot = 1;
  in.killBonusDamage = INT_MAX;
  // These kinds add terms to a base that is already INT_MAX, so a plain int sum would overflow;
  // the result has to stop at INT_MAX.
  for (AttackKind kind : {AttackKind::Plain, AttackKind::Chain, AttackKind::Area}) {
    EXPECT_EQ(CombatFormulas::ShotDamage(kind, in), INT_MAX);
  }
  EXPECT_EQ(CombatFormulas::FinalDamage(INT_MAX, 0, true), INT_MAX);
  EXPECT_EQ(CombatFormulas::SplashDamage(INT_MAX, 1, INT_MAX, 1, 0), INT_MAX);
}

TEST(CombatFormulas, AreaSplashKillBonusAndFire) {
  // The area example: damage 10, perm 8, aoe multiplier 0.5, AOE_ATK_BONUS 0.25: 5 + 2 = 7 less 1.
  EXPECT_EQ(CombatFormulas::SplashDamage(10, 0.5f, 8, 0.25f, 1), 6);
  // Defence 50 is more than the 7 of splash, which leaves the minimum of 1.
  EXPECT_EQ(CombatFormulas::SplashDamage(10, 0.5f, 8, 0.25f, 50), 1);
  EXPECT_EQ(CombatFormulas::KillBonus(0.3f, 8), 2);    // 2.4 truncated
  EXPECT_EQ(CombatFormulas::KillBonus(0.35f, 10), 3);  // 3.5 truncated, not rounded to 4
  EXPECT_EQ(CombatFormulas::FireDamage(3.0f), 3);
  // Fire has no minimum of 1: a small value rounds down to 0.
  EXPECT_EQ(CombatFormulas::FireDamage(0.4f), 0);
  EXPECT_EQ(CombatFormulas::FireDamage(0.5f), 0);  // ties to even
  EXPECT_EQ(CombatFormulas::FireDamage(1.5f), 2);
}

// The damage is the sum of two shares, 10 x 0.2 = 2 and 8 x 0.25 = 2. Half turns go to the even
// number: 2.5 gives 2 and 3.5 gives 4.
TEST(CombatFormulas, DamageOverTime) {
  EXPECT_EQ(CombatFormulas::DotDamage(10, 0.2f, 8, 0.25f), 4);
  EXPECT_EQ(CombatFormulas::DotTurns(2, 1.0f), 3);
  EXPECT_EQ(CombatFormulas::DotTurns(2, 0.5f), 2);
  EXPECT_EQ(CombatFormulas::DotTurns(2, 1.5f), 4);
}

// The first argument multiplies all three terms: 4 x 8 = 32, 4 x 0.25 x 10 = 10 and 4 x 0.1 x 6 =
// 2.4.
TEST(CombatFormulas, DefenceBonus) {
  EXPECT_EQ(CombatFormulas::DefenceBonus(4, 8, 0.25f, 10, 0.1f, 6), 44);  // 32 + 10 + 2.4 -> 2
  EXPECT_EQ(CombatFormulas::DefenceBonus(2, 0, 0.25f, 5, 0, 6), 2);       // 2.5 -> 2
  EXPECT_EQ(CombatFormulas::DefenceBonus(3, 8, 0, 5, 0, 6), 24);
}

}  // namespace
