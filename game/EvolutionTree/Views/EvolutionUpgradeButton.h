#pragma once
// Game::EvolutionUpgradeButton — the button of one evolution track: its level, the value of its
// bought upgrades, the next price, and the track's own purchase effect (`upgradeFX`).
//
// UpdateButton(level, value, price, currency):
// - the level label shows the translation of "ui_level" (fetched again at each call) filled with
//   level + 1: 0 before the track's first purchase, 1 after it;
// - the value label shows its own authored text (a "{0}" pattern) filled with `value`;
// - the price label shows "MAX" when price is -1, else the price, coloured (1, x, x, 1) with x = 0
//   when the balance of `currency` is below the price (red) and 1 otherwise (white, "MAX" too);
// - the button is interactable exactly when the balance covers the price and price is not -1.
//
// Creation: takes the value label's text as its pattern, "ui_level"'s translation, the Button of
// its own object, and deactivates `upgradeFX`. A panel may update the button before the button's
// own creation step has run (parents are created first); the first update then does this set-up,
// so the authored pattern is never lost.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Game {

class CurrencyTypeConfig;

class EvolutionUpgradeButton : public engine::Behaviour {
 public:
  static constexpr const char* kLevelTerm = "ui_level";
  static constexpr const char* kMaxText = "MAX";

  engine::Ref<engine::GameObject> upgradeFX;

  void UpdateButton(int level, int value, int price, const CurrencyTypeConfig& currency);

  static void Describe(engine::Fields<EvolutionUpgradeButton> f);

 protected:
  void Awake() override;

 private:
  void SetUp();

  engine::Ref<engine::Text> _levelLabel;
  engine::Ref<engine::Text> _valueLabel;
  engine::Ref<engine::Text> _priceLabel;
  std::string _levelFormat;
  std::string _valueFormat;
  engine::Ref<engine::Button> _button;
  bool _setUp = false;
};

}  // namespace Game
