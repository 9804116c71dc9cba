/*
 * Holds the owned perks as pointers into the PerksConfig array and saves them as positions in it.
 * Load rebuilds the list at awake without raising PerkAdded; AddPerk and ClearRun change it and
 * save at once, and GetRandomPerks reads it to leave owned perks out of an offer. Resizing the
 * array would break the pointers, and reordering it would change what an existing save means.
 */
#include "game/Perks/Managers/PerkManager.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/data/TypeRegistry.h"
#include "game/Perks/Config/PerksConfig.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"

ENGINE_REGISTER(Game::PerkManager);

namespace Game {
namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The result is a view into the caller's text, which must outlive it; text of blanks alone gives
// an empty view.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}
}  // namespace

void PerkManager::Describe(engine::Fields<PerkManager> f) {
  Singleton::Describe(f);
  f.Add("_perksConfig", &PerkManager::_perksConfig);
}

void PerkManager::OnAwake() {
  // Loaded before the status turns Ready, so the owned perks are in place by then.
  Load();
  SetStatus(Status::Ready);
}

float PerkManager::GetOwnedPerksBonusSum(PerkEffectType perkType) const {
  // Values add up: perks of 0.1 and 0.2 give 0.3. With none owned the sum is 0, so callers need no
  // ownership check.
  float sum = 0;
  for (const PerkConfig* perk : perksOwned) {
    if (perk->effectType == perkType) sum += perk->value;
  }
  return sum;
}

bool PerkManager::IsOwned(const PerkConfig& perk) const {
  return std::find(perksOwned.begin(), perksOwned.end(), &perk) != perksOwned.end();
}

void PerkManager::AddPerk(const PerkConfig& perk) {
  // A perk outside the array has no position to save; it would be written as -1 and skipped on
  // load.
  if (_perksConfig->IndexOf(perk) < 0) {
    engine::Log::Error("PerkManager.AddPerk: perk '{}' is not in '{}'; it is not taken", perk.name,
                       _perksConfig->name());
    return;
  }
  perksOwned.push_back(&perk);
  // Raised after the push, so listeners that ask for bonus sums already see this perk.
  PerkAdded.Raise(perk);
  Save();
}

std::array<const PerkConfig*, PerkManager::kOfferSize> PerkManager::GetRandomPerks() const {
  std::array<const PerkConfig*, kOfferSize> offer{};
  const auto& all = _perksConfig->allPerks;
  engine::ShuffleRandom random;
  std::vector<int> keys(all.size());
  // Shuffles by giving each position a random key and sorting positions by key: keys 7, 2, 5 give
  // the order 1, 2, 0. The stable sort keeps equal keys in config order.
  for (int& key : keys) key = random.Next();
  std::vector<size_t> order(all.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
  int filled = 0;
  for (size_t position : order) {
    if (filled == kOfferSize) break;
    const PerkConfig* perk = &all[position];
    if (IsOwned(*perk) || std::find(offer.begin(), offer.begin() + filled, perk) != offer.begin() + filled) continue;
    // Slots fill from the front, so when too few unowned perks remain the trailing ones stay null
    // and callers must expect that.
    offer[static_cast<size_t>(filled++)] = perk;
  }
  return offer;
}

void PerkManager::ClearRun() {
  perksOwned.clear();
  Save();
}

void PerkManager::Save() const {
  std::string saved;
  for (const PerkConfig* perk : perksOwned) {
    // Positions 3, 0 and 7 become "3;0;7", in the order taken; no perks give an empty string.
    if (!saved.empty()) saved += ';';
    saved += std::to_string(_perksConfig->IndexOf(*perk));
  }
  DataManager::SetString(SaveKeys::perksOwned, saved);
}

void PerkManager::Load() {
  const std::string saved = DataManager::GetString(SaveKeys::perksOwned, "");
  // A blank save means no perks; without this return the loop would treat it as one entry.
  if (Trimmed(saved).empty()) return;
  const auto& all = _perksConfig->allPerks;
  std::string_view rest = saved;
  std::string duplicates;  // positions seen again
  for (;;) {
    // On the last entry find gives npos and substr then takes all that is left. In "2; 5;2" with 6
    // perks, 2 and 5 are loaded and the second 2 is noted as a repeat.
    const size_t end = rest.find(';');
    const std::string_view entry = Trimmed(rest.substr(0, end));
    int position = -1;
    if (!engine::TryParseInt(entry, position)) {
      engine::Log::Warning("PerkManager: saved perk entry '{}' in \"{}\" is not a number; skipped", entry, saved);
    } else if (position < 0 || position >= static_cast<int>(all.size())) {
      engine::Log::Warning("PerkManager: saved perk {} in \"{}\" is outside '{}' of {} perks; skipped", position, saved,
                           _perksConfig->name(), all.size());
    } else if (IsOwned(all[static_cast<size_t>(position)])) {
      duplicates += (duplicates.empty() ? "" : ", ") + std::to_string(position);
    } else {
      perksOwned.push_back(&all[static_cast<size_t>(position)]);
    }
    // Must come before the advance: npos + 1 wraps to 0, so nothing would be removed and the loop
    // would not end.
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  if (!duplicates.empty()) {
    engine::Log::Warning("PerkManager: saved perks \"{}\" list {} more than once; the repeats are skipped", saved,
                         duplicates);
  }
}

}  // namespace Game
