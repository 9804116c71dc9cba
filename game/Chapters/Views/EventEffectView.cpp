/*
 * Fills one icon-and-value row from a reward type and an amount, or takes the row off the screen.
 */
#include "game/Chapters/Views/EventEffectView.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Chapters/Config/RewardsConfig.h"

ENGINE_REGISTER(Game::EventEffectView);

namespace Game {

void EventEffectView::Describe(engine::Fields<EventEffectView> f) {
  f.Add("effectText", &EventEffectView::effectText);
  f.Add("icon", &EventEffectView::icon);
}

// Activation is part of every fill, so a row that an earlier Hide switched off comes back with its
// new content.
void EventEffectView::Show(const RewardsConfig& rewards, RewardType type, float value) {
  gameObject()->SetActive(true);
  icon->sprite = rewards.GetRewardIcon(type);
  effectText->text = RewardsConfig::ParseRewardValue(type, value);
}

void EventEffectView::Hide() { gameObject()->SetActive(false); }

}  // namespace Game
