/*
 * Takes a tap on a backdrop button as the request to advance, once a delay counted from activation
 * has passed. OnEnable stamps the time and starts the delayed text fade, OnClick compares against
 * the stamp, and OnDisable stops the fade.
 */
#include "game/Tutorial/TutorialSteps/ClickTutorialStep.h"

#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

ENGINE_REGISTER(Game::ClickTutorialStep);

namespace Game {

void ClickTutorialStep::Describe(engine::Fields<ClickTutorialStep> f) {
  f.Add("_clickDelay", &ClickTutorialStep::_clickDelay);
  f.Add("_clickText", &ClickTutorialStep::_clickText);
}

void ClickTutorialStep::Awake() {
  _backdropButton = GetComponentInChildren<engine::Button>(true);
  ListenWhileEnabled(_backdropButton->onClick, &ClickTutorialStep::OnClick);
}

void ClickTutorialStep::OnEnable() {
  _enableTimestamp = engine::Time::unscaledTime();
  if (_clickText) {
    engine::Color c = _clickText->color;
    c.a = 0;
    _clickText->color = c;
    _fade = engine::UiTweens::Fade(_clickText.get(), 1, 0.3f).SetDelay(_clickDelay).SetUnscaled();
  }
}

void ClickTutorialStep::OnDisable() { _fade.Kill(); }

void ClickTutorialStep::OnClick() {
  // With the default 0.5 s, a step enabled at 10.0 accepts clicks from 10.5, just when the text
  // starts to appear.
  if (engine::Time::unscaledTime() >= _enableTimestamp + _clickDelay) Advance();
}

}  // namespace Game
