/*
 * Builds the save keys that vary by currency, day, controller, feature, hero or level, by
 * appending the identifier to a fixed prefix. Changing a prefix makes values stored under the old
 * key unreachable.
 */
#include "game/Saves/Config/SaveKeys.h"

#include <fmt/format.h>

namespace Game {

std::string SaveKeys::CurrencyAmountKey(const std::string& currency) { return "currencyAmount_" + currency; }
std::string SaveKeys::RunCurrencyKey(const std::string& currency) { return "runCurrency_" + currency; }
// Day 3 gives "run_Event_ID_3".
std::string SaveKeys::RunEventIDKey(int day) { return fmt::format("run_Event_ID_{}", day); }
std::string SaveKeys::RunEventListIDKey(int day) { return fmt::format("run_EventList_ID_{}", day); }
std::string SaveKeys::PerkBonusAppliedKey(const std::string& controller) { return "perkBonusApplied_" + controller; }
// This prefix has no trailing underscore, so the feature name follows "ID" directly.
std::string SaveKeys::UnlockableFeatureKey(const std::string& feature) { return "unlockableFeatID" + feature; }
std::string SaveKeys::PlayableCharacterUnlockedKey(int heroID) {
  return fmt::format("playableCharacterUnlocked_{}", heroID);
}
std::string SaveKeys::TutorialKey(int level) { return fmt::format("tutorial_{}", level); }

}  // namespace Game
