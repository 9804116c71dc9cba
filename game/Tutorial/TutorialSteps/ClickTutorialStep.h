#pragma once
// Game::ClickTutorialStep — a prompt that waits for a tap on its backdrop.
//
// At creation it takes the first Button among its descendants (`_backdropButton`). When
// activated it joins the button's click, records the unscaled time, sets the prompt text's
// opacity to 0 and fades it to 1 over 0.3 s after `_clickDelay` seconds (unscaled). A click once
// `_clickDelay` unscaled seconds have passed asks for the next step; an earlier one is ignored.
// When deactivated it leaves the click and kills the fade, so a prompt left early never fades in
// on a hidden step.
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/Tutorial/TutorialStep.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Game {

class ClickTutorialStep : public TutorialStep {
 public:
  static void Describe(engine::Fields<ClickTutorialStep> f);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClick();

  float _clickDelay = 0.5f;
  engine::Ref<engine::Text> _clickText;
  engine::Ref<engine::Button> _backdropButton;
  float _enableTimestamp = 0;
  engine::Tween _fade;
};

}  // namespace Game
