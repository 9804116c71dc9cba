#pragma once
// Game::OwnedPerksPanel — the run's owned perks as cards that cannot be clicked.
//
// - At creation: joins PerkManager::PerkAdded and GameStateManager::GameStateChanged (left at
//   destruction), adds a card for each owned perk when the PerkManager exists, then deactivates
//   its own object. It listens while hidden too.
// - A card: a copy of `perkButton` under `perksParent`, its first Button made non-interactable,
//   SetPerk with the perk, appended to `_buttons`.
// - PerkAdded(perk): adds a card. Entering Gameplay: when the PerkManager exists, every card is
//   destroyed and the list rebuilt from the owned perks; in every case the panel deactivates.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "game/GameState/GameState.h"

namespace Game {

struct PerkConfig;
class PerkPickButton;

class OwnedPerksPanel : public engine::Behaviour {
 public:
  engine::Ref<PerkPickButton> perkButton;
  engine::Ref<engine::Transform> perksParent;

  const std::vector<engine::Ref<PerkPickButton>>& buttons() const { return _buttons; }

  static void Describe(engine::Fields<OwnedPerksPanel> f);

 protected:
  void Awake() override;

 private:
  void OnPerkAdded(const PerkConfig& perk);
  void OnGameStateChanged(GameState state, GameState previous);
  void AddCard(const PerkConfig& perk);
  void Rebuild();

  std::vector<engine::Ref<PerkPickButton>> _buttons;
  std::vector<engine::Subscription> _subscriptions;  // left when this behaviour goes
};

}  // namespace Game
