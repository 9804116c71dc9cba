/*
 * Turns perk sums, stats and gem multipliers into whole-number damage, defence and turn counts.
 * ShotDamage builds a raw figure, EffectiveDefence lowers the defence, and FinalDamage sets one
 * against the other; SplashDamage does both steps itself, with the defence it is given. No
 * function keeps state, so a result depends on the arguments alone.
 */
#include "game/Combat/CombatFormulas.h"

#include <algorithm>

#include "engine/core/Numbers.h"

namespace Game {

namespace {
int Round(float value) { return engine::RoundToInt(value); }
}  // namespace

// A count of 0 also gives true, so the caller must count the current turn before asking.
bool CombatFormulas::IsEveryThirdTurn(int turnCount) { return turnCount % 3 == 0; }

// Example for a plain shot: damage 10 x 1.5 = 15, permanent 4 x 0.5 per gem x shot index 2 = 4,
// total 19.
int CombatFormulas::ShotDamage(AttackKind kind, const ShotInputs& in) {
  const float perm = static_cast<float>(in.permanentDamage);
  int total = Round(static_cast<float>(in.damage) * in.damageMultiplier);
  auto add = [&total](int term) { total = engine::AddSaturated(total, term); };
  if (kind == AttackKind::Chain) add(Round(perm * in.chainFirstAtk));
  if (kind == AttackKind::Area) add(in.killBonusDamage);
  add(Round((in.atkPerGem * perm) * static_cast<float>(in.shotIndex)));
  if (IsEveryThirdTurn(in.turnCount)) add(Round(perm * in.atkXTurns));
  if (kind == AttackKind::Plain || kind == AttackKind::Chain) add(Round(perm * in.atkNoAoeDot));
  return total;
}

// Ignoring 0.25 of defence 10 leaves 7.5, rounded to 8; a share above 1 stops at 0.
int CombatFormulas::EffectiveDefence(float defIgnore, int defence) {
  return Round(std::max(0.0f, (1.0f - defIgnore) * static_cast<float>(defence)));
}

int CombatFormulas::FinalDamage(int damage, int defence, bool critical) {
  // The inner max keeps clamp's upper bound from falling below its lower one. Damage 3 against
  // defence 5 gives 0, raised to 1.
  int result = std::max(1, damage - std::clamp(damage, 0, std::max(0, defence)));
  return critical ? engine::MultiplySaturated(result, 2) : result;
}

int CombatFormulas::SplashDamage(int damage, float aoeDamageMultiplier, int permanentDamage, float aoeAtkBonus,
                                 int defence) {
  const int t = engine::AddSaturated(Round(static_cast<float>(damage) * aoeDamageMultiplier),
                                     Round(static_cast<float>(permanentDamage) * aoeAtkBonus));
  return FinalDamage(t, defence);
}

int CombatFormulas::KillBonus(float killBonusSum, int permanentDamage) {
  return engine::TruncateToInt(killBonusSum * static_cast<float>(permanentDamage));
}

int CombatFormulas::FireDamage(float aoeDotBonusSum) { return Round(aoeDotBonusSum); }

int CombatFormulas::DotDamage(int damage, float dotDamageMultiplier, int permanentDamage, float dotAtkSum) {
  return Round(static_cast<float>(damage) * dotDamageMultiplier) +
         Round(static_cast<float>(permanentDamage) * dotAtkSum);
}

int CombatFormulas::DotTurns(int dotTurnCount, float dotDurationSum) { return dotTurnCount + Round(dotDurationSum); }

int CombatFormulas::DefenceBonus(int score, int flatDefenceBonus, float defenceStatMultiplier, int totalDefence,
                                 float defGemBonusSum, int permanentDefence) {
  return score * flatDefenceBonus + Round(defenceStatMultiplier * static_cast<float>(score * totalDefence)) +
         Round(defGemBonusSum * static_cast<float>(score * permanentDefence));
}

}  // namespace Game
