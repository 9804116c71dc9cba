#pragma once
// Game::HealthBar — a bar and a number showing a fighter's Health: the first Health on its own
// object or its parents, found each time the view is enabled.
//
// While enabled it follows the health's HealthChanged and MaxHealthChanged and shows, after each
// and when enabled: fill = current / maximum (a float division, kept within 0..1; an empty bar
// when the maximum is 0) and the current hit points in plain decimal digits. Without a Health
// above it the view shows nothing and logs once per enabling.
#include <vector>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Game {

class Health;

class HealthBar : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<HealthBar> f);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnHealthChanged(int health);
  void OnMaxHealthChanged(int maxHealth);
  void Show(int health, int maxHealth);

  engine::Ref<engine::Image> _slider;
  engine::Ref<engine::Text> _text;
  engine::Ref<Health> _myHealth;
  std::vector<engine::Subscription> _enabledSubscriptions;  // joined in OnEnable, left in OnDisable
};

}  // namespace Game
