/*
 * Writes a currency balance to a text label by two paths that both end in Show: the change event
 * sets the number at once, while AnimateLabel counts towards it with a tween. Awake must run
 * first, because it fetches the text component that Show writes to.
 */
#include "game/Currency/Views/CurrencyLabel.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/TransformTween.h"
#include "engine/ui/Text.h"
#include "game/Currency/Config/CurrencyTypeConfig.h"
#include "game/Currency/Managers/CurrencyManager.h"

ENGINE_REGISTER(Game::CurrencyLabel);

namespace Game {

void CurrencyLabel::Describe(engine::Fields<CurrencyLabel> f) {
  f.Add("_config", &CurrencyLabel::_config);
  f.Add("_animationStrength", &CurrencyLabel::_animationStrength);
  f.Add("_animationTime", &CurrencyLabel::_animationTime);
}

void CurrencyLabel::Awake() {
  _text = GetComponent<engine::Text>();
  _subscriptions.push_back(CurrencyManager::CurrencyChanged.Subscribe(this, &CurrencyLabel::OnCurrencyChanged));
  if (CurrencyManager::instance) {
    _currentAmount = CurrencyManager::instance->GetAmount(*_config);
    Show(_currentAmount);
  }
}

void CurrencyLabel::OnCurrencyChanged(const CurrencyTypeConfig& currency, int amount) {
  // Currencies are compared by address, so the label reacts only to the very asset it refers to.
  if (&currency == _config.get()) Show(amount);
}

void CurrencyLabel::Show(int amount) { _text->text = std::to_string(amount); }

void CurrencyLabel::AnimateLabel(int newAmount) {
  // Completing the old count moves `_currentAmount` to its target before the new one reads it: a
  // count from 0 to 50, interrupted at 20 by AnimateLabel(80), goes on from 50.
  _textTween.Kill(true);
  _textTween = engine::Tween::Int(
      _currentAmount, newAmount, _animationTime,
      [this](int value) {
        _currentAmount = value;
        Show(value);
      },
      this);
  engine::Transform* t = transform();
  engine::Tween::CompleteAll(t);
  engine::TransformTween::PunchScale(t, engine::Vector3{_animationStrength, _animationStrength, _animationStrength},
                                     _animationTime, 10, 1);
}

}  // namespace Game
