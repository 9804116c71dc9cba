/*
 * Mirrors the owned perks as display-only cards. AddCard is the one path that builds a card, used
 * at creation, on PerkAdded and by Rebuild. Subscriptions are taken before the panel hides itself,
 * so the list keeps following events while nothing is visible.
 */
#include "game/Perks/Views/OwnedPerksPanel.h"

#include "engine/core/GameObject.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Perks/Managers/PerkManager.h"
#include "game/Perks/Views/PerkPickButton.h"

ENGINE_REGISTER(Game::OwnedPerksPanel);

namespace Game {

void OwnedPerksPanel::Describe(engine::Fields<OwnedPerksPanel> f) {
  f.Add("perkButton", &OwnedPerksPanel::perkButton);
  f.Add("perksParent", &OwnedPerksPanel::perksParent);
}

void OwnedPerksPanel::Awake() {
  _subscriptions.push_back(PerkManager::PerkAdded.Subscribe(this, &OwnedPerksPanel::OnPerkAdded));
  _subscriptions.push_back(GameStateManager::GameStateChanged.Subscribe(this, &OwnedPerksPanel::OnGameStateChanged));
  if (PerkManager::instance) {
    for (const PerkConfig* perk : PerkManager::instance->perksOwned) AddCard(*perk);
  }
  gameObject()->SetActive(false);
}

void OwnedPerksPanel::AddCard(const PerkConfig& perk) {
  PerkPickButton* card = engine::Instantiate(*perkButton, perksParent.get());
  // A copied card still has its own click handler, which would add the perk again; disabling the
  // button prevents that. The search includes inactive children, and a card without a button is
  // accepted.
  if (engine::Button* button = card->GetComponentInChildren<engine::Button>(true)) button->interactable = false;
  card->SetPerk(perk);
  _buttons.emplace_back(card);
}

void OwnedPerksPanel::OnPerkAdded(const PerkConfig& perk) { AddCard(perk); }

void OwnedPerksPanel::OnGameStateChanged(GameState state, GameState) {
  if (state != GameState::Gameplay) return;
  // Rebuild uses the manager without testing it, so the test belongs here. The panel is hidden
  // either way.
  if (PerkManager::instance) Rebuild();
  gameObject()->SetActive(false);
}

void OwnedPerksPanel::Rebuild() {
  for (const auto& card : _buttons) {
    if (card) engine::Object::Destroy(card->gameObject());
  }
  _buttons.clear();
  for (const PerkConfig* perk : PerkManager::instance->perksOwned) AddCard(*perk);
}

}  // namespace Game
