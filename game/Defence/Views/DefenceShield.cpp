/*
 * Mirrors a fighter's defence in a text and an animated picture. OnEnable subscribes and then
 * calls the change handler once itself, because the event reports only later changes; OnDisable
 * drops the subscription.
 */
#include "game/Defence/Views/DefenceShield.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/TransformTween.h"
#include "engine/ui/Text.h"
#include "game/Defence/Defence.h"

ENGINE_REGISTER(Game::DefenceShield);

namespace Game {

void DefenceShield::Describe(engine::Fields<DefenceShield> f) {
  f.Add("_text", &DefenceShield::_text);
  f.Add("_view", &DefenceShield::_view);
}

void DefenceShield::OnEnable() {
  _myDefence = GetComponentInParent<Defence>();
  if (!_myDefence) {
    engine::Log::Warning("DefenceShield '{}': no Defence on its object or its parents", name());
    return;
  }
  _enabledSubscriptions.push_back(_myDefence->DefenceChanged.Subscribe(this, &DefenceShield::OnDefenceChanged));
  OnDefenceChanged(_myDefence->currentDefence());
}

void DefenceShield::OnDisable() { _enabledSubscriptions.clear(); }

void DefenceShield::OnDefenceChanged(int defence) {
  _text->text = std::to_string(defence);
  _view->SetActive(defence > 0);
  engine::Transform* picture = _view->transform();
  engine::Tween::KillAll(picture, true);
  // From 0 to 5 the picture pops in through the else branch; from 5 to 3 it is punched, and so it
  // is from 5 to 0, although it has just been hidden.
  if (_previousDefence > 0 || defence <= 0) {
    engine::TransformTween::PunchScale(picture, engine::Vector3{kPunchStrength, kPunchStrength, kPunchStrength},
                                       kAnimationTime, 10, 1);
  } else {
    // The tween runs from 0 up to the scale the picture has, so full size must be set first.
    picture->SetLocalScale(engine::Vector3::one());
    engine::TransformTween::ScaleFrom(picture, 0.0f, kAnimationTime).SetEase(engine::Ease::OutBack);
  }
  _previousDefence = defence;
}

}  // namespace Game
