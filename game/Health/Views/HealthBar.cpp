/*
 * Mirrors a Health into a fill amount and a number. OnEnable finds it, subscribes and draws once;
 * after that either event redraws both parts through Show.
 */
#include "game/Health/Views/HealthBar.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Health/Health.h"

ENGINE_REGISTER(Game::HealthBar);

namespace Game {

void HealthBar::Describe(engine::Fields<HealthBar> f) {
  f.Add("_slider", &HealthBar::_slider);
  f.Add("_text", &HealthBar::_text);
}

void HealthBar::OnEnable() {
  _myHealth = GetComponentInParent<Health>();
  if (!_myHealth) {
    engine::Log::Warning("HealthBar '{}': no Health on its object or its parents", name());
    // Leaving before the subscriptions keeps the handlers, which use _myHealth untested, from
    // being called.
    return;
  }
  _enabledSubscriptions.push_back(_myHealth->HealthChanged.Subscribe(this, &HealthBar::OnHealthChanged));
  _enabledSubscriptions.push_back(_myHealth->MaxHealthChanged.Subscribe(this, &HealthBar::OnMaxHealthChanged));
  // Events report only later changes, so the present values are drawn here.
  Show(_myHealth->currentHealth(), _myHealth->maxHealth());
}

void HealthBar::OnDisable() { _enabledSubscriptions.clear(); }

void HealthBar::OnHealthChanged(int health) { Show(health, _myHealth->maxHealth()); }

void HealthBar::OnMaxHealthChanged(int maxHealth) { Show(_myHealth->currentHealth(), maxHealth); }

void HealthBar::Show(int health, int maxHealth) {
  // The casts avoid integer division, which would give 0 for 30 of 40 instead of 0.75.
  _slider->SetFillAmount(maxHealth > 0 ? static_cast<float>(health) / static_cast<float>(maxHealth) : 0.0f);
  _text->text = std::to_string(health);
}

}  // namespace Game
