/*
 * Formats a level for the popup: LevelUpPanel passes the level it is opening, so level 1 fills the
 * pattern with 2.
 */
#include "game/Experience/Views/LevelUpIDLabel.h"

#include "engine/data/TypeRegistry.h"
#include "engine/i18n/FormatPattern.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER(Game::LevelUpIDLabel);

namespace Game {

void LevelUpIDLabel::Describe(engine::Fields<LevelUpIDLabel> f) {
  f.Add("_text", &LevelUpIDLabel::_text);
  f.Add("textFormat", &LevelUpIDLabel::textFormat);
}

void LevelUpIDLabel::SetLevel(int level) { _text->text = engine::FormatPattern(textFormat.ToString(), level + 1); }

}  // namespace Game
