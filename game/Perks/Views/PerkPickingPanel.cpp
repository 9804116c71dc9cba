/*
 * Deals a fresh random offer onto the level-up cards and reports how many are in use. Each call
 * draws again, so a second call can replace the choice on screen.
 */
#include "game/Perks/Views/PerkPickingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/Perks/Managers/PerkManager.h"
#include "game/Perks/Views/PerkPickButton.h"

ENGINE_REGISTER(Game::PerkPickingPanel);

namespace Game {

void PerkPickingPanel::Describe(engine::Fields<PerkPickingPanel> f) {
  f.Add("_perkButtons", &PerkPickingPanel::_perkButtons);
}

int PerkPickingPanel::ShowPerks() {
  const auto offer = PerkManager::instance->GetRandomPerks();
  int shown = 0;
  for (size_t i = 0; i < _perkButtons.size(); ++i) {
    // Card and slot counts may differ: a fourth card has no slot and is hidden, while with two
    // cards the third slot is never shown.
    const PerkConfig* perk = i < offer.size() ? offer[i] : nullptr;
    PerkPickButton& card = *_perkButtons[i];
    card.gameObject()->SetActive(perk != nullptr);
    if (!perk) continue;
    card.SetPerk(*perk);
    ++shown;
  }
  return shown;
}

}  // namespace Game
