#pragma once
// Game::ButtonAnimation — the press effect of a button (the Button on its own object, taken at
// creation; it listens to the clicks while enabled).
//
// OnButtonClick() (each click, or a direct call): completes and kills every running tween of the
// button's transform (an interrupted press returns to where it started), then tweens its scale
// to a uniform `_animationScale` over `_animationTime` s with `_animationEase`, played twice as a
// yoyo: down, then back.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/tween/Ease.h"

namespace engine {
class Button;
}

namespace Game {

class ButtonAnimation : public engine::Behaviour {
 public:
  void OnButtonClick();

  static void Describe(engine::Fields<ButtonAnimation> f);

 protected:
  void Awake() override;

 private:
  float _animationScale = 0.85f;
  float _animationTime = 0.1f;
  engine::Ease _animationEase = engine::Ease::OutQuad;
  engine::Ref<engine::Button> _button;
};

}  // namespace Game
