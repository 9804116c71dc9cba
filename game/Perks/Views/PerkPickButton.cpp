/*
 * Fills a card from a perk record and, on a click, hands that record to PerkManager and closes the
 * level-up popup. SetPerk must come before a click, since the click acts on the record remembered
 * there. Cards used only for display share this code with their button disabled.
 */
#include "game/Perks/Views/PerkPickButton.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/data/TypeRegistry.h"
#include "engine/i18n/LocalizedString.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Experience/Views/LevelUpPanel.h"
#include "game/Perks/Config/PerkConfig.h"
#include "game/Perks/Managers/PerkManager.h"

ENGINE_REGISTER(Game::PerkPickButton);

namespace Game {

void PerkPickButton::Describe(engine::Fields<PerkPickButton> f) {
  f.Add("_icon", &PerkPickButton::_icon);
  f.Add("_name", &PerkPickButton::_name);
  f.Add("_description", &PerkPickButton::_description);
  f.Add("_value", &PerkPickButton::_value);
}

void PerkPickButton::Awake() {
  _button = GetComponentInChildren<engine::Button>(true);
  if (_button) _clicked = _button->onClick.Subscribe(this, &PerkPickButton::OnButtonClicked);
}

std::string PerkPickButton::ValueText(float value) {
  const std::string sign = value >= 0 ? "+" : "-";
  if (value >= 1) return sign + std::to_string(engine::RoundToInt(value));
  // The sign is already chosen, so fabs keeps a second minus out: -0.2 becomes -20, then 20, then
  // "-20%". Values just under 1 stay percentages: 0.996 reads "+100%", while 1 reads "+1".
  return sign + std::to_string(engine::RoundToInt(std::fabs(value * 100.0f))) + "%";
}

void PerkPickButton::SetPerk(const PerkConfig& perk) {
  // Only the address is kept, so the record must outlive its use by the card.
  _perkConfig = &perk;
  _icon->sprite = perk.icon;
  _name->text = engine::LocalizedString{perk.name}.ToString();
  _description->text = engine::LocalizedString{perk.description}.ToString();
  _value->text = ValueText(perk.value);
}

void PerkPickButton::OnButtonClicked() {
  if (!_perkConfig) {
    engine::Log::Error("PerkPickButton '{}': clicked with no perk shown", name());
    return;
  }
  PerkManager::instance->AddPerk(*_perkConfig);
  LevelUpPanel* panel = GetComponentInParent<LevelUpPanel>(true);
  // By now the perk is already added; the exception reports a misplaced card but does not undo
  // that.
  if (!panel) throw engine::MissingReference("PerkPickButton '" + name() + "': no LevelUpPanel above the card");
  panel->Close();
}

}  // namespace Game
