/*
 * Plays a short scale pulse on the button's transform at each click.
 */
#include "game/Menu/Views/ButtonAnimation.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/TransformTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/TweenFields.h"

ENGINE_REGISTER(Game::ButtonAnimation);

namespace Game {

void ButtonAnimation::Describe(engine::Fields<ButtonAnimation> f) {
  f.Add("_animationScale", &ButtonAnimation::_animationScale);
  f.Add("_animationTime", &ButtonAnimation::_animationTime);
  f.Add("_animationEase", &ButtonAnimation::_animationEase);
}

void ButtonAnimation::Awake() {
  _button = GetComponent<engine::Button>();
  ListenWhileEnabled(_button->onClick, &ButtonAnimation::OnButtonClick);
}

void ButtonAnimation::OnButtonClick() {
  engine::Transform* t = transform();
  // Completing, not just killing, matters: a second click at scale 0.9 would otherwise take 0.9 as
  // its start, and the yoyo would return there instead of to 1.
  engine::Tween::KillAll(t, true);
  // The time is per loop, so 0.1 s gives a pulse of 0.2 s.
  engine::TransformTween::Scale(t, _animationScale, _animationTime)
      .SetLoops(2, engine::LoopType::Yoyo)
      .SetEase(_animationEase);
}

}  // namespace Game
