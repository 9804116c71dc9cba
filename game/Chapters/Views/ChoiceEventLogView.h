#pragma once
// Game::ChoiceEventLogView — the day log's entry of a choice, with its two option buttons.
//
// SetEvent: keeps the ChoiceEvent, shows the translated eventName, description, choiceTextA and
// choiceTextB, joins the A and B buttons' clicks; a choice resolved before (wasResolvedBefore,
// a resume) is shown decided at once (Skip).
// Skip(): hides both option buttons and sets the entry's height to `finishedYSize` (width kept).
// OnButtonAClick() / OnButtonBClick(): Skip, then ChoicePicked(choice, 0 or 1). A decided entry
// ignores further clicks, so one entry picks at most once.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"
#include "game/Chapters/Views/IEventLogView.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Game {

struct ChoiceEvent;

class ChoiceEventLogView : public engine::Behaviour, public IEventLogView {
 public:
  engine::Event<ChoiceEvent*, int> ChoicePicked;
  float finishedYSize = 120;

  void SetEvent(DayEventConfig* dayEvent) override;
  void Skip();
  void OnButtonAClick();
  void OnButtonBClick();

  ChoiceEvent* choiceEventConfig() const { return _choiceEventConfig; }
  bool decided() const { return _decided; }

  static void Describe(engine::Fields<ChoiceEventLogView> f);

 private:
  void Pick(int option);

  engine::Ref<engine::Text> _logName;
  engine::Ref<engine::Text> _logText;
  engine::Ref<engine::Text> _optionADesc;
  engine::Ref<engine::Text> _optionBDesc;
  engine::Ref<engine::Button> _optionAButton;
  engine::Ref<engine::Button> _optionBButton;
  ChoiceEvent* _choiceEventConfig = nullptr;
  bool _decided = false;
  engine::Subscription _optionAClicked;
  engine::Subscription _optionBClicked;
};

}  // namespace Game
