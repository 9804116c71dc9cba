#pragma once
// Game::SaveKeys — every preference key of the game. Per-item keys are a fixed prefix followed by
// an id or an asset name ("currencyAmount_" + the currency asset's name), built only by the
// functions below. The texts are saved data: never change one (the misspelt "progressChesLooped"
// included).
//
// Value types and the default every reader passes:
//   int    currentLevel 0, currencyAmount_<asset> 0, runCurrency_<asset> 0, run_Day -1,
//          run_LastEvent -1, run_LastEventChoiceID 0, run_Health (the hero's max health),
//          run_Event_ID_<day> -1, run_EventList_ID_<day> -1, run_Exp 0, run_ExpLvl 0,
//          stats_* 0, evolution_step 0, evolution_*Level -1, evolution_levelSum 0,
//          longestDaySurvived 0, progressChestID 0, progressChestUnpaid 0 (coins of a claimed chest
//          not yet counted in), unlockableFeatID<id> 0 (1 once shown),
//          playableCharacterID 0, arenaWaveID 0, tutorial_<level> 0 (1 once done),
//          perkBonusApplied_<controller> 0 (the run bonus a perk controller holds applied)
//   bool   soundEnabled, musicEnabled, hapticEnabled (the settings asset's own values),
//          run_LastEventResolved false, run_LastCombatElite false, progressChesLooped false,
//          playableCharacterUnlocked_<id> false
//   string perksOwned ""
#include <string>

namespace Game {

class SaveKeys {
 public:
  static inline const std::string currentLevel = "currentLevel";
  static inline const std::string soundEnabled = "soundEnabled";
  static inline const std::string musicEnabled = "musicEnabled";
  static inline const std::string hapticEnabled = "hapticEnabled";
  static inline const std::string runDay = "run_Day";
  static inline const std::string runLastEvent = "run_LastEvent";
  static inline const std::string runLastEventResolved = "run_LastEventResolved";
  static inline const std::string runLastEventChoiceID = "run_LastEventChoiceID";
  static inline const std::string runHealth = "run_Health";
  static inline const std::string runExp = "run_Exp";
  static inline const std::string runExpLevel = "run_ExpLvl";
  static inline const std::string runLastCombatElite = "run_LastCombatElite";
  static inline const std::string statsMaxHealthRun = "stats_MaxHealthRun";
  static inline const std::string statsMaxHealthPermanent = "stats_MaxHealthPermanent";
  static inline const std::string statsDamageRun = "stats_DamageRun";
  static inline const std::string statsDamagePermanent = "stats_DamagePermanent";
  static inline const std::string statsDefenceRun = "stats_DefenceRun";
  static inline const std::string statsDefencePermanent = "stats_DefencePermanent";
  static inline const std::string perksOwned = "perksOwned";
  static inline const std::string evolutionStep = "evolution_step";
  static inline const std::string evolutionMaxHealthLevel = "evolution_maxHealthLevel";
  static inline const std::string evolutionDamageLevel = "evolution_damageLevel";
  static inline const std::string evolutionDefenceLevel = "evolution_defenceLevel";
  static inline const std::string evolutionLevelSum = "evolution_levelSum";
  static inline const std::string longestDaySurvived = "longestDaySurvived";
  static inline const std::string progressChestID = "progressChestID";
  static inline const std::string progressChestLooped = "progressChesLooped";
  static inline const std::string progressChestUnpaid = "progressChestUnpaid";
  static inline const std::string playableCharacterID = "playableCharacterID";
  static inline const std::string arenaWaveID = "arenaWaveID";

  // The per-item keys; numbers are written in decimal.
  // "currencyAmount_<currency asset's name>": the currency's balance.
  static std::string CurrencyAmountKey(const std::string& currency);
  // "runCurrency_<currency asset's name>": the currency's balance in the current run.
  static std::string RunCurrencyKey(const std::string& currency);
  // "run_Event_ID_<day>": the index of the day's event in its list.
  static std::string RunEventIDKey(int day);
  // "run_EventList_ID_<day>": the index of the day's event list.
  static std::string RunEventListIDKey(int day);
  // "perkBonusApplied_<controller's save name>".
  static std::string PerkBonusAppliedKey(const std::string& controller);
  // "unlockableFeatID<feature id>" (no separator).
  static std::string UnlockableFeatureKey(const std::string& feature);
  // "playableCharacterUnlocked_<hero's ID>".
  static std::string PlayableCharacterUnlockedKey(int heroID);
  // "tutorial_<level>" with the looped level id: TutorialKey(3) is "tutorial_3".
  static std::string TutorialKey(int level);
};

}  // namespace Game
