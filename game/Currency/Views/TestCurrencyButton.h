#pragma once
// Game::TestCurrencyButton — a developer's button that adds `amount` of `currencyType` to the
// permanent balance on every click of the Button of its own object (taken at creation).
//
// SetAmount(text) (for a text field) sets `amount` to the text read as a whole decimal number:
// the whole text, an optional leading '-', digits only, inside the int range. Any other text
// ("", "12x", " 5", "99999999999") leaves `amount` unchanged and logs a warning.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"

namespace engine {
class Button;
}

namespace Game {

class CurrencyTypeConfig;

class TestCurrencyButton : public engine::Behaviour {
 public:
  engine::Ref<CurrencyTypeConfig> currencyType;
  int amount = 0;

  void SetAmount(std::string_view amnt);

  static void Describe(engine::Fields<TestCurrencyButton> f);

 protected:
  void Awake() override;

 private:
  void OnClick();

  engine::Ref<engine::Button> _button;
  engine::Subscription _clicked;
};

}  // namespace Game
