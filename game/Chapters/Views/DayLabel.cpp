/*
 * Keeps a Text in step with the chapter's day index, both on each change heard while enabled and
 * on every enable, which catches up on changes missed while disabled.
 */
#include "game/Chapters/Views/DayLabel.h"

#include "engine/data/TypeRegistry.h"
#include "engine/i18n/FormatPattern.h"
#include "engine/ui/Text.h"
#include "game/Chapters/Managers/ChapterManager.h"

ENGINE_REGISTER(Game::DayLabel);

namespace Game {

void DayLabel::Describe(engine::Fields<DayLabel> f) { f.Add("textFormat", &DayLabel::textFormat); }

void DayLabel::Awake() {
  ListenWhileEnabled(ChapterManager::DayChanged, &DayLabel::OnDayChanged);
  _text = GetComponent<engine::Text>();
}

// Without a manager the index falls back to -1, which displays as 0.
void DayLabel::OnEnable() { OnDayChanged(ChapterManager::instance ? ChapterManager::instance->dayNumber() : -1); }

void DayLabel::OnDayChanged(int number) { _text->text = engine::FormatPattern(textFormat.ToString(), number + 1); }

}  // namespace Game
