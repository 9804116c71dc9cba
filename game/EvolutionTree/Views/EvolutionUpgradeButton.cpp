/*
 * Paints one upgrade track from numbers its caller has already worked out, and allows the tap by
 * comparing the price with the balance held by CurrencyManager. Awake and UpdateButton both go
 * through SetUp, and whichever comes first does the work.
 */
#include "game/EvolutionTree/Views/EvolutionUpgradeButton.h"

#include <string>

#include "engine/data/TypeRegistry.h"
#include "engine/i18n/FormatPattern.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Currency/Managers/CurrencyManager.h"

ENGINE_REGISTER(Game::EvolutionUpgradeButton);

namespace Game {

void EvolutionUpgradeButton::Describe(engine::Fields<EvolutionUpgradeButton> f) {
  f.Add("upgradeFX", &EvolutionUpgradeButton::upgradeFX);
  f.Add("_levelLabel", &EvolutionUpgradeButton::_levelLabel);
  f.Add("_valueLabel", &EvolutionUpgradeButton::_valueLabel);
  f.Add("_priceLabel", &EvolutionUpgradeButton::_priceLabel);
}

void EvolutionUpgradeButton::Awake() { SetUp(); }

void EvolutionUpgradeButton::SetUp() {
  if (_setUp) return;
  _setUp = true;
  _levelFormat = engine::Localization::Get().Translate(kLevelTerm);
  // Must be read before UpdateButton overwrites this same label: a later capture would take a
  // filled-in number for the pattern and freeze the value.
  _valueFormat = _valueLabel->text;
  _button = GetComponent<engine::Button>();
  if (upgradeFX) upgradeFX->SetActive(false);
}

void EvolutionUpgradeButton::UpdateButton(int level, int value, int price, const CurrencyTypeConfig& currency) {
  SetUp();
  _levelFormat = engine::Localization::Get().Translate(kLevelTerm);
  _levelLabel->text = engine::FormatPattern(_levelFormat, level + 1);
  _valueLabel->text = engine::FormatPattern(_valueFormat, value);
  _priceLabel->text = price == -1 ? std::string(kMaxText) : std::to_string(price);
  const int balance = CurrencyManager::instance->GetAmount(currency);
  const float x = balance < price ? 0.0f : 1.0f;
  _priceLabel->color = engine::Color{1, x, x, 1};
  // A price of -1 passes the first test at a balance of 0, so the second one is what disables a
  // full track.
  _button->interactable = balance >= price && price != -1;
}

}  // namespace Game
