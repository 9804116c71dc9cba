/*
 * Joins a UI button's click to CurrencyManager and lets a text field replace the amount that later
 * clicks add.
 */
#include "game/Currency/Views/TestCurrencyButton.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/Currency/Config/CurrencyTypeConfig.h"
#include "game/Currency/Managers/CurrencyManager.h"

ENGINE_REGISTER(Game::TestCurrencyButton);

namespace Game {

void TestCurrencyButton::Describe(engine::Fields<TestCurrencyButton> f) {
  f.Add("currencyType", &TestCurrencyButton::currencyType);
  f.Add("amount", &TestCurrencyButton::amount);
}

void TestCurrencyButton::Awake() {
  _button = GetComponent<engine::Button>();
  _clicked = _button->onClick.Subscribe(this, &TestCurrencyButton::OnClick);
}

void TestCurrencyButton::OnClick() { CurrencyManager::instance->AddAmount(*currencyType, amount); }

void TestCurrencyButton::SetAmount(std::string_view amnt) {
  int parsed = 0;
  const char* end = amnt.data() + amnt.size();
  auto [ptr, ec] = std::from_chars(amnt.data(), end, parsed);
  // from_chars stops at the first character it cannot use and still reports success, so "12x"
  // parses as 12 and is rejected only because ptr is not at the end. Parsing into a local leaves
  // amount untouched on failure.
  if (amnt.empty() || ec != std::errc{} || ptr != end) {
    engine::Log::Warning(
        "TestCurrencyButton.SetAmount: '{}' is not a whole number in the int range; the amount stays {}", amnt, amount);
    return;
  }
  amount = parsed;
}

}  // namespace Game
