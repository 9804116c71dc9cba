/*
 * Turns the experience total into a fill fraction between the thresholds around the current level,
 * then jumps or tweens the image to it. Awake and both event handlers feed Fill, which reads the
 * level from ExperienceManager itself, so that instance must exist by then.
 */
#include "game/Experience/Views/ExperienceBar.h"

#include "engine/core/Numbers.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/Experience/Config/ExperienceConfig.h"
#include "game/Experience/Managers/ExperienceManager.h"

ENGINE_REGISTER(Game::ExperienceBar);

namespace Game {

void ExperienceBar::Describe(engine::Fields<ExperienceBar> f) {
  f.Add("filledImage", &ExperienceBar::filledImage);
  f.Add("_fillSpeed", &ExperienceBar::_fillSpeed);
}

void ExperienceBar::Awake() {
  _subscriptions.push_back(ExperienceManager::ExperienceChanged.Subscribe(this, &ExperienceBar::OnExperienceChanged));
  _subscriptions.push_back(
      ExperienceManager::ExperienceLevelChanged.Subscribe(this, &ExperienceBar::OnExperienceLevelChanged));
  if (ExperienceManager::instance) Fill(ExperienceManager::instance->experience(), true);
}

void ExperienceBar::OnExperienceChanged(int total) { Fill(total, false); }

void ExperienceBar::OnExperienceLevelChanged(int) { Fill(0, true); }

void ExperienceBar::Fill(int experience, bool atOnce) {
  const ExperienceManager& manager = *ExperienceManager::instance;
  const auto& thresholds = manager.config->levelUpExperience;
  const int level = manager.level();
  float target = 1;
  if (level >= 0 && level < static_cast<int>(thresholds.size())) {
    const int lower = level == 0 ? 0 : thresholds[static_cast<size_t>(level - 1)];
    const int upper = thresholds[static_cast<size_t>(level)];
    // With thresholds 10, 25, 45 at level 1, a total of 16 gives (16 - 10) / (25 - 10) = 0.4, and
    // a total of 0 gives a negative share that is clamped to 0. Equal thresholds are caught first
    // to avoid dividing by zero.
    target = lower == upper ? 0.0f
                            : engine::Clamp01(static_cast<float>(static_cast<long long>(experience) - lower) /
                                              static_cast<float>(static_cast<long long>(upper) - lower));
  }
  // Done before fillAmount() is read below, so the new tween starts from the old one's end value
  // and the two do not compete for the image.
  _fillTween.Complete();
  if (atOnce || _fillSpeed <= 0) {
    filledImage->SetFillAmount(target);
    return;
  }
  engine::Ref<engine::Image> image = filledImage;
  _fillTween = engine::Tween::Float(
                   filledImage->fillAmount(), target, _fillSpeed,
                   [image](float v) {
                     if (image) image->SetFillAmount(v);
                   },
                   this)
                   .SetSpeedBased();
}

}  // namespace Game
