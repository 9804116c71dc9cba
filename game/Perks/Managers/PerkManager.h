#pragma once
// Game::PerkManager — the perks taken in this run: the owned list, its save, the three-slot offer
// and the per-type bonus sum.
//
// - GetOwnedPerksBonusSum(type): the sum of `value` over the owned perks of that type, added in
//   owned order in single precision; 0 when there is none. Not cached.
// - AddPerk(perk): appends it to perksOwned (no duplicate test), raises PerkAdded(perk), then
//   saves. A record that is not one of _perksConfig->allPerks is refused with an error line.
// - GetRandomPerks(): three slots. A fresh engine::ShuffleRandom (seeded from engine::SeedSource)
//   draws one non-negative key per position of allPerks, in order; the positions are stably
//   sorted by key and walked, skipping perks already owned or already in this offer, until three
//   slots are filled. Unfilled slots are null and always come last.
// - ClearRun(): empties perksOwned and saves (the empty string); raises nothing.
//
// Saved under the string key "perksOwned": the positions in allPerks of the owned perks, in owned
// order, as decimal numbers joined by ";" ("3;0;7"); "" when nothing is owned. Loaded once in the
// creation step (then Ready), raising nothing: an empty or white-space-only value owns nothing;
// an entry that is not a decimal integer, or names no position of allPerks, is skipped with a
// warning; a perk listed more than once is owned once, its repeats skipped with one warning.
#include <array>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/Perks/Config/PerkConfig.h"
#include "game/Perks/PerkEffectType.h"
#include "game/Utils/Singleton.h"

namespace Game {

class PerksConfig;

class PerkManager : public Singleton<PerkManager> {
 public:
  static constexpr int kOfferSize = 3;

  static inline engine::Event<const PerkConfig&> PerkAdded;

  // The owned perks, in the order they were taken or loaded.
  std::vector<const PerkConfig*> perksOwned;

  float GetOwnedPerksBonusSum(PerkEffectType perkType) const;
  void AddPerk(const PerkConfig& perk);
  std::array<const PerkConfig*, kOfferSize> GetRandomPerks() const;
  void ClearRun();

  static void Describe(engine::Fields<PerkManager> f);

 protected:
  void OnAwake() override;

 private:
  bool IsOwned(const PerkConfig& perk) const;
  void Save() const;
  void Load();

  engine::Ref<PerksConfig> _perksConfig;
};

}  // namespace Game
