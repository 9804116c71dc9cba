/*
 * Gives the stat labels their shared text update and pulse. Pulse is static and takes its target
 * and settings as arguments, so the health bar can use it without deriving from this class.
 */
#include "game/Player/Views/PlayerStatLabel.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace Game {

void PlayerStatLabel::Describe(engine::Fields<PlayerStatLabel> f) {
  f.Add("_text", &PlayerStatLabel::_text);
  f.Add("_punchStrength", &PlayerStatLabel::_punchStrength);
  f.Add("_punchTime", &PlayerStatLabel::_punchTime);
}

void PlayerStatLabel::Pulse(engine::Transform* transform, float punchStrength, float punchTime) {
  // Completing first restores the resting scale. A pulse cut off at 1.1 would otherwise make 1.1
  // the scale the next one returns to.
  engine::Tween::CompleteAll(transform);
  engine::TransformTween::Scale(transform, punchStrength, punchTime).SetLoops(2, engine::LoopType::Yoyo);
}

void PlayerStatLabel::Show(int value) {
  _text->text = std::to_string(value);
  Pulse(_text->transform(), _punchStrength, _punchTime);
}

}  // namespace Game
