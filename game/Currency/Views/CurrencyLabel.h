#pragma once
// Game::CurrencyLabel — shows the permanent balance of one currency (`_config`) on the text label
// of its own object.
//
// Creation step: takes its own Text, joins CurrencyManager::CurrencyChanged (left when destroyed)
// and, when the currency manager exists, shows its balance (which also becomes `_currentAmount`).
// On CurrencyChanged of `_config` the text becomes the new balance in decimal; changes of other
// currencies are ignored. That path leaves `_currentAmount` alone.
//
// AnimateLabel(newAmount) counts the shown number from `_currentAmount` up (or down) to
// `newAmount` over `_animationTime` s, writing each value to `_currentAmount` and the text (a
// running count is completed first), and punches the label's scale by `_animationStrength` on all
// axes over the same time (10 vibrations, elasticity 1), completing running transform tweens.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

namespace Game {

class CurrencyTypeConfig;

class CurrencyLabel : public engine::Behaviour {
 public:
  void AnimateLabel(int newAmount);
  int currentAmount() const { return _currentAmount; }

  static void Describe(engine::Fields<CurrencyLabel> f);

 protected:
  void Awake() override;

 private:
  void OnCurrencyChanged(const CurrencyTypeConfig& currency, int amount);
  void Show(int amount);

  engine::Ref<CurrencyTypeConfig> _config;
  engine::Ref<engine::Text> _text;
  int _currentAmount = 0;
  float _animationStrength = 0.2f;
  float _animationTime = 0.5f;
  engine::Tween _textTween;
  std::vector<engine::Subscription> _subscriptions;  // left when this behaviour goes
};

}  // namespace Game
