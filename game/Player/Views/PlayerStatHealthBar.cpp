/*
 * Shows the health of the current hero as a bar and two texts, and moves to the next hero when one
 * spawns. TakePlayer stores the Health, Follow joins its notifications, and UpdateView redraws
 * from the stored Health. The first drawing for a hero is immediate, while later changes animate
 * the bar.
 */
#include "game/Player/Views/PlayerStatHealthBar.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Health/Health.h"
#include "game/Player/Managers/PlayerManager.h"
#include "game/Player/Player.h"
#include "game/Player/Views/PlayerStatLabel.h"

ENGINE_REGISTER(Game::PlayerStatHealthBar);

namespace Game {

void PlayerStatHealthBar::Describe(engine::Fields<PlayerStatHealthBar> f) {
  f.Add("_slider", &PlayerStatHealthBar::_slider);
  f.Add("_text", &PlayerStatHealthBar::_text);
  f.Add("_percentageText", &PlayerStatHealthBar::_percentageText);
  f.Add("_punchStrength", &PlayerStatHealthBar::_punchStrength);
  f.Add("_punchTime", &PlayerStatHealthBar::_punchTime);
  f.Add("_fillSpeed", &PlayerStatHealthBar::_fillSpeed);
}

std::string PlayerStatHealthBar::Percentage(int current, int maximum) {
  // Keeps the division below away from a zero maximum.
  if (maximum <= 0) return "0%";
  const float percent = static_cast<float>(current) / static_cast<float>(maximum) * 100.0f;
  // In the default rounding mode halves go to the even neighbour: 3 of 8 is 37.5 and reads 38%, 5
  // of 8 is 62.5 and reads 62%.
  return std::to_string(static_cast<long long>(std::nearbyint(percent))) + "%";
}

void PlayerStatHealthBar::Awake() {
  _subscriptions.push_back(PlayerManager::NewPlayerSpawned.Subscribe(this, &PlayerStatHealthBar::OnNewPlayerSpawned));
  if (PlayerManager::instance) {
    if (engine::Ref<Player> player = PlayerManager::instance->GetPlayer()) TakePlayer(*player);
  }
}

void PlayerStatHealthBar::OnNewPlayerSpawned(engine::Ref<Player> player) {
  if (player) TakePlayer(*player);
}

void PlayerStatHealthBar::TakePlayer(Player& player) {
  _health = player.GetComponent<Health>();
  Follow();
  UpdateView(false);
}

void PlayerStatHealthBar::Follow() {
  // Cleared before the null check, so a new hero without Health still ends the link to the
  // previous one.
  _followed.clear();
  if (!_health) return;
  _followed.push_back(_health->HealthChanged.Subscribe(this, &PlayerStatHealthBar::OnHealthChanged));
  // One handler serves both notifications because it ignores the value passed and UpdateView reads
  // both numbers afresh.
  _followed.push_back(_health->MaxHealthChanged.Subscribe(this, &PlayerStatHealthBar::OnHealthChanged));
}

void PlayerStatHealthBar::UpdateView(bool animate) {
  if (!_health) return;
  const int c = _health->currentHealth(), m = _health->maxHealth();
  // Finishing the old tween first keeps two tweens from writing the fill together. A bar on its
  // way from 1.0 to 0.8 jumps to 0.8, then runs to a new target of 0.5, taking 0.3 s at speed 1.
  _fillTween.Complete();
  const float fill = m > 0 ? static_cast<float>(c) / static_cast<float>(m) : 0.0f;
  engine::Image* slider = &*_slider;
  if (!animate) {
    slider->SetFillAmount(fill);
  } else {
    _fillTween = engine::Tween::Float(
                     slider->fillAmount(), fill, _fillSpeed, [slider](float f) { slider->SetFillAmount(f); }, slider)
                     .SetSpeedBased();
  }
  _text->text = std::to_string(c) + "/" + std::to_string(m);
  PlayerStatLabel::Pulse(_text->transform(), _punchStrength, _punchTime);
  _percentageText->text = Percentage(c, m);
  PlayerStatLabel::Pulse(_percentageText->transform(), _punchStrength, _punchTime);
}

}  // namespace Game
