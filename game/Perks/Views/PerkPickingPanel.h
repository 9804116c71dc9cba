#pragma once
// Game::PerkPickingPanel — the choice of up to three perk cards inside the level-up popup.
//
// ShowPerks(): asks PerkManager::GetRandomPerks() for an offer of three slots; card i of
// `_perkButtons` is activated and shows slot i's perk when the slot holds one, else it is
// deactivated. Returns how many cards it shows (0 when no perk is left to offer).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"

namespace Game {

class PerkPickButton;

class PerkPickingPanel : public engine::Behaviour {
 public:
  int ShowPerks();

  static void Describe(engine::Fields<PerkPickingPanel> f);

 private:
  std::vector<engine::Ref<PerkPickButton>> _perkButtons;
};

}  // namespace Game
