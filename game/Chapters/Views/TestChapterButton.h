#pragma once
// Game::TestChapterButton — a developer control that jumps the run to a typed day.
//
// At creation it takes the Button of its own object and joins its click.
// - SetDay(text): `day` = the integer in `text` minus 1; text that is not an integer leaves `day`
//   as it was.
// - OnButtonClick(): ChapterManager::JumpToDay(day): the day index becomes `day`, clamped to the
//   chapter (-1 .. days - 1), and that day is finished, so the next day starts.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"

namespace engine {
class Button;
}

namespace Game {

class TestChapterButton : public engine::Behaviour {
 public:
  int day = 0;

  void SetDay(std::string_view newDay);
  void OnButtonClick();

  static void Describe(engine::Fields<TestChapterButton> f);

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::Button> _button;
  engine::Subscription _clicked;
};

}  // namespace Game
