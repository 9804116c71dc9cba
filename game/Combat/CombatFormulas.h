#pragma once
// Game::CombatFormulas — the number rules of the hero's turn, as pure functions.
//
// Every product is formed in single precision (ints converted first, in the order written) and
// rounded on its own with engine::RoundToInt (nearest, ties to even); only KillBonus truncates.
// The rounded terms are added as ints.
namespace Game {

enum class AttackKind { Plain, Chain, Area, DamageOverTime };

// The inputs of one shot's damage before the target's defence.
struct ShotInputs {
  int damage = 0;              // PlayerStatsManager::GetDamage()
  int permanentDamage = 0;     // PlayerStatsManager::GetPermanentDamage()
  float damageMultiplier = 1;  // the gem effect config's
  int shotIndex = 0;           // 0 for the first shot of the attack
  int turnCount = 0;           // PlayerAttack steps since the last mode change, this one included
  float atkPerGem = 0;         // perk sums
  float atkXTurns = 0;
  float atkNoAoeDot = 0;
  float chainFirstAtk = 0;
  int killBonusDamage = 0;  // the area routine's bonus after a kill
};

struct CombatFormulas {
  // True at the third, sixth, ninth ... PlayerAttack step.
  static bool IsEveryThirdTurn(int turnCount);

  // The shot's damage before defence for `kind`:
  //   base     damage x damageMultiplier                  every kind
  //   chain    permanent x chainFirstAtk                  chain
  //   kill     killBonusDamage (as is)                    area
  //   per shot (atkPerGem x permanent) x shotIndex        every kind
  //   3rd turn permanent x atkXTurns                      every kind, every third turn
  //   plain    permanent x atkNoAoeDot                    plain and chain
  static int ShotDamage(AttackKind kind, const ShotInputs& in);

  // The defence a shot meets: max(0, (1 - defIgnore) x defence), rounded.
  static int EffectiveDefence(float defIgnore, int defence);

  // damage - clamp(damage, 0, defence), at least 1; doubled when critical.
  static int FinalDamage(int damage, int defence, bool critical = false);

  // The splash on one neighbour: (damage x aoeMultiplier) + (permanent x aoeAtkBonus), each
  // rounded, then FinalDamage against the neighbour's own defence (never critical).
  static int SplashDamage(int damage, float aoeDamageMultiplier, int permanentDamage, float aoeAtkBonus, int defence);

  // The area attack's bonus after a kill: killBonusSum x permanent, truncated toward zero.
  static int KillBonus(float killBonusSum, int permanentDamage);

  // The fire effect's damage: the perk sum rounded (no fire when 0 or less).
  static int FireDamage(float aoeDotBonusSum);

  // The damage-over-time effect: (damage x dotMultiplier) + (permanent x dotAtk), each rounded;
  // its turns: dotTurnCount + dotDuration rounded.
  static int DotDamage(int damage, float dotDamageMultiplier, int permanentDamage, float dotAtkSum);
  static int DotTurns(int dotTurnCount, float dotDurationSum);

  // The defence turn's bonus: score x flat + round(statMultiplier x (score x totalDefence))
  // + round(perkSum x (score x permanentDefence)).
  static int DefenceBonus(int score, int flatDefenceBonus, float defenceStatMultiplier, int totalDefence,
                          float defGemBonusSum, int permanentDefence);
};

}  // namespace Game
