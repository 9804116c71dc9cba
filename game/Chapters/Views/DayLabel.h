#pragma once
// Game::DayLabel — the chapter map's current-day label: the translated `textFormat` ("Day {0}")
// filled with the day index + 1 (a fresh run, day -1, shows 0).
//
// At creation it takes the Text of its own object. When enabled it joins ChapterManager::
// DayChanged (left when disabled) and shows the current ChapterManager::dayNumber at once.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/i18n/LocalizedString.h"

namespace engine {
class Text;
}

namespace Game {

class DayLabel : public engine::Behaviour {
 public:
  engine::LocalizedString textFormat;

  void OnDayChanged(int number);

  static void Describe(engine::Fields<DayLabel> f);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Ref<engine::Text> _text;
};

}  // namespace Game
