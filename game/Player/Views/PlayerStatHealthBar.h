#pragma once
// Game::PlayerStatHealthBar — the hero's health on the interface: a filled bar, "current/max" and
// a percentage, with a pulse of both texts on every change.
//
// It joins PlayerManager::NewPlayerSpawned at creation (taking the current hero at once when the
// hero manager holds a live one) and leaves when destroyed. Taking a hero: it leaves the
// notifications of the Health it followed (when that still exists), follows the hero's Health
// (HealthChanged and MaxHealthChanged both update with animation) and updates at once. Its
// destruction leaves the followed Health's notifications; a destroyed hero's notifications are
// gone with it.
//
// Update, with c and m the followed health's current and maximum: a running fill animation is
// completed first; the fill goes to c / m at once or, animated, at `_fillSpeed` fill units per
// second from where it stands; `_text` = "c/m"; `_percentageText` = c / m x 100 in single
// precision, rounded (ties to even), then "%" (45 of 120 reads 38%, 1 of 8 reads 12%). A maximum
// of 0 or less shows an empty bar and "0%". Both texts pulse (PlayerStatLabel::Pulse).
#include <vector>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Game {

class Health;
class Player;

class PlayerStatHealthBar : public engine::Behaviour {
 public:
  // The percentage text for `current` of `maximum`.
  static std::string Percentage(int current, int maximum);

  static void Describe(engine::Fields<PlayerStatHealthBar> f);

 protected:
  void Awake() override;

 private:
  void OnNewPlayerSpawned(engine::Ref<Player> player);
  void TakePlayer(Player& player);
  // Follows `_health` (when set) in place of the Health followed before.
  void Follow();
  void OnHealthChanged(int) { UpdateView(true); }
  void UpdateView(bool animate);

  engine::Ref<engine::Image> _slider;
  engine::Ref<engine::Text> _text;
  engine::Ref<engine::Text> _percentageText;
  float _punchStrength = 1.2f;
  float _punchTime = 0.15f;
  float _fillSpeed = 1;
  engine::Ref<Health> _health;
  engine::Tween _fillTween;
  std::vector<engine::Subscription> _subscriptions;  // left when this behaviour goes
  std::vector<engine::Subscription> _followed;       // the followed Health's notifications
};

}  // namespace Game
