/*
 * Keeps a row of perk icons in step with PerkManager and shows a timed tooltip on a click. Icons
 * come from the owned list at creation and on entering Gameplay, and from PerkAdded in between.
 * Icons and click subscriptions live in two parallel lists that grow and are cleared together,
 * because a click carries its icon's position.
 */
#include "game/Perks/Views/CombatPerksView.h"

#include "engine/core/GameObject.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TypeRegistry.h"
#include "engine/i18n/LocalizedString.h"
#include "engine/tween/TransformTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Perks/Managers/PerkManager.h"
#include "game/Perks/Views/CombatPerkButton.h"
#include "game/Perks/Views/CombatPerksTooltip.h"

ENGINE_REGISTER(Game::CombatPerksView);

namespace Game {

void CombatPerksView::Describe(engine::Fields<CombatPerksView> f) {
  f.Add("perkButton", &CombatPerksView::perkButton);
  f.Add("perksParent", &CombatPerksView::perksParent);
  f.Add("tooltip", &CombatPerksView::tooltip);
}

void CombatPerksView::Awake() {
  _subscriptions.push_back(PerkManager::PerkAdded.Subscribe(this, &CombatPerksView::OnPerkAdded));
  _subscriptions.push_back(GameStateManager::GameStateChanged.Subscribe(this, &CombatPerksView::OnGameStateChanged));
  // Without a manager the row starts empty. Perks it loads later raise no event, so they show up
  // only at the next entry into Gameplay.
  if (PerkManager::instance) {
    for (const PerkConfig* perk : PerkManager::instance->perksOwned) AddIcon(*perk);
  }
  tooltip->transform()->SetLocalScale(engine::Vector3::zero());
}

void CombatPerksView::AddIcon(const PerkConfig& perk) {
  // Read before the append below, so it is the new icon's own position: with three icons present
  // it is 3. The lambda keeps this number and its own copy of the text.
  const int index = static_cast<int>(_buttons.size());
  CombatPerkButton* icon = engine::Instantiate(*perkButton, perksParent.get());
  const std::string desc = perk.description;
  _iconClicks.push_back(icon->button->onClick.Subscribe([this, index, desc] { OnButtonClick(index, desc); }, this));
  icon->icon->sprite = perk.icon;
  _buttons.emplace_back(icon);
}

void CombatPerksView::OnPerkAdded(const PerkConfig& perk) { AddIcon(perk); }

void CombatPerksView::OnGameStateChanged(GameState state, GameState) {
  // PerkManager::ClearRun raises nothing, so the rebuild here is what removes the icons of an
  // earlier run.
  if (state != GameState::Gameplay || !PerkManager::instance) return;
  for (const auto& icon : _buttons) {
    if (icon) engine::Object::Destroy(icon->gameObject());
  }
  _buttons.clear();
  _iconClicks.clear();
  for (const PerkConfig* perk : PerkManager::instance->perksOwned) AddIcon(*perk);
}

void CombatPerksView::OnButtonClick(int id, const std::string& desc) {
  tooltip->description->text = engine::LocalizedString{desc}.ToString();
  engine::Transform* t = tooltip->transform();
  t->SetPosition(_buttons.at(static_cast<size_t>(id))->transform()->position());
  // Ends the delayed shrink of an earlier click. Without this, a click at 3 s would lose its
  // tooltip at 4.25 s, when the first click's shrink starts, instead of at 7.25 s.
  engine::Tween::KillAll(t);
  t->SetLocalScale(engine::Vector3::zero());
  engine::TransformTween::Scale(t, 1.0f, 0.25f);
  engine::TransformTween::Scale(t, 0.0f, 0.25f).SetDelay(4.25f);
}

}  // namespace Game
