#pragma once
// Game::LevelUpIDLabel — the level shown inside the level-up popup: SetLevel(level) writes the
// translation of `textFormat` used as a pattern with level + 1 as its argument into `_text`.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/i18n/LocalizedString.h"

namespace engine {
class Text;
}

namespace Game {

class LevelUpIDLabel : public engine::Behaviour {
 public:
  engine::LocalizedString textFormat;

  void SetLevel(int level);

  static void Describe(engine::Fields<LevelUpIDLabel> f);

 private:
  engine::Ref<engine::Text> _text;
};

}  // namespace Game
