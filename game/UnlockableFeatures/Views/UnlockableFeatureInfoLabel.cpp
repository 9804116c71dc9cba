/*
 * Turns a tap on the hint into fresh text and replayed animations. Awake gathers the label, the
 * animations and the parent feature button once, and OnButtonClicked works from those stored
 * references alone.
 */
#include "game/UnlockableFeatures/Views/UnlockableFeatureInfoLabel.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/i18n/FormatPattern.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenAnimation.h"
#include "game/UnlockableFeatures/Views/UnlockableFeatureButton.h"

ENGINE_REGISTER(Game::UnlockableFeatureInfoLabel);

namespace Game {

void UnlockableFeatureInfoLabel::Awake() {
  _button = GetComponent<engine::Button>();
  // Passing true takes in inactive children, so hint parts that start hidden are found as well.
  for (engine::TweenAnimation* animation : GetComponentsInChildren<engine::TweenAnimation>(true)) {
    _animations.emplace_back(animation);
  }
  _infoLabel = GetComponentInChildren<engine::Text>(true);
  _unlockableFeatureButton = GetComponentInParent<UnlockableFeatureButton>(true);
  _clicked = _button->onClick.Subscribe(this, &UnlockableFeatureInfoLabel::OnButtonClicked);
}

void UnlockableFeatureInfoLabel::OnButtonClicked() {
  // chapterID() counts from 0, so a stored 4 is shown as "Unlock at Chapter 5".
  _infoLabel->text = engine::FormatPattern(kHintFormat, _unlockableFeatureButton->chapterID() + 1);
  for (const engine::Ref<engine::TweenAnimation>& animation : _animations) {
    animation->Rewind();
    animation->Restart();
  }
}

}  // namespace Game
