#pragma once
// Game::PerkEffectController — turns a taken ATK perk into a run damage bonus.
//
// While enabled it listens to PerkManager::PerkAdded. For a perk of type ATK it calls
// PlayerStatsManager::UpgradeDamage(false, n) with n = value x GetPermanentDamage(), formed in
// single precision and rounded (ties to even), with the permanent damage of that moment; then, for
// every perk, it raises PerkApplied(perk). Loaded perks are not announced, so a saved run's ATK
// bonus is not added again (it lives on in the saved run damage bonus).
#include "engine/core/Event.h"
#include "game/Perks/Config/PerkConfig.h"
#include "game/Utils/Singleton.h"

namespace Game {

class PerkEffectController : public Singleton<PerkEffectController> {
 public:
  static inline engine::Event<const PerkConfig&> PerkApplied;

 protected:
  void OnAwake() override;

 private:
  void OnPerkAdded(const PerkConfig& config);
};

}  // namespace Game
