#pragma once
// Game::CombatPerksView — the row of owned perk icons in the fight screen; a click on an icon shows
// its perk's description in a tooltip for a few seconds.
//
// - At creation: joins PerkManager::PerkAdded and GameStateManager::GameStateChanged (left at
//   destruction), adds an icon for each owned perk when the PerkManager exists, and sets the
//   tooltip's scale to 0.
// - An icon: its index is the number of icons before it; a copy of `perkButton` under
//   `perksParent` whose button calls OnButtonClick(index, perk.description), showing perk.icon.
// - PerkAdded(perk): adds an icon. Entering Gameplay with the PerkManager there: every icon is
//   destroyed and the row rebuilt from the owned perks (indices from 0 again).
// - OnButtonClick(id, desc): the tooltip's text becomes the translation of desc, it moves to icon
//   id's world position, its running tweens are killed (not completed), its scale goes 0 -> 1 over
//   0.25 s and back to 0 over 0.25 s after 4.25 s: gone 4.5 s after the last click.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "game/GameState/GameState.h"

namespace Game {

struct PerkConfig;
class CombatPerkButton;
class CombatPerksTooltip;

class CombatPerksView : public engine::Behaviour {
 public:
  engine::Ref<CombatPerkButton> perkButton;
  engine::Ref<engine::Transform> perksParent;
  engine::Ref<CombatPerksTooltip> tooltip;

  void OnButtonClick(int id, const std::string& desc);
  const std::vector<engine::Ref<CombatPerkButton>>& buttons() const { return _buttons; }

  static void Describe(engine::Fields<CombatPerksView> f);

 protected:
  void Awake() override;

 private:
  void OnPerkAdded(const PerkConfig& perk);
  void OnGameStateChanged(GameState state, GameState previous);
  void AddIcon(const PerkConfig& perk);

  std::vector<engine::Ref<CombatPerkButton>> _buttons;
  std::vector<engine::Subscription> _iconClicks;     // one per icon of _buttons
  std::vector<engine::Subscription> _subscriptions;  // left when this behaviour goes
};

}  // namespace Game
