/*
 * Writes level, chapter and record numbers into text labels, from patterns that are translated
 * again at each refresh. LevelTextLabel decides when to refresh, and the subclasses build the text
 * from LevelManager or the saved data. Nothing computed is kept between refreshes, so a repeated
 * call is harmless.
 */
#include "game/Levels/Views/LevelLabels.h"

#include "engine/data/TypeRegistry.h"
#include "engine/i18n/FormatPattern.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Text.h"
#include "game/Levels/Config/LevelConfig.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"

ENGINE_REGISTER(Game::ChapterNameLabel);
ENGINE_REGISTER(Game::LevelLabel);
ENGINE_REGISTER(Game::LongestDaySurvivedLabel);

namespace Game {

void LevelTextLabel::Awake() {
  _label = GetComponent<engine::Text>();
  if (followsLevel_) ListenWhileEnabled(LevelManager::LevelLoaded, &LevelTextLabel::OnLevelLoaded);
  ListenWhileEnabled(engine::Localization::Get().LanguageChanged, &LevelTextLabel::OnLanguageChanged);
}

// Events that came while the label was disabled were not heard, so the text is brought up to date
// here.
void LevelTextLabel::OnEnable() { Refresh(); }

void LevelTextLabel::OnLevelLoaded(int) { Refresh(); }

void ChapterNameLabel::Awake() {
  LevelTextLabel::Awake();
  // Must be taken before the first Refresh, which overwrites the text with the filled result and
  // would lose the term.
  _formatString = label().text;
}

void ChapterNameLabel::Refresh() {
  const LevelManager* levels = LevelManager::instance.get();
  const LevelConfig* level = levels ? levels->GetCurrentLevelConfig() : nullptr;
  // The text stays as it is until a later refresh finds a current level.
  if (!level) return;
  engine::Localization& localization = engine::Localization::Get();
  label().text = engine::FormatPattern(localization.Translate(_formatString), levels->GetAbsoluteLevelID() + 1,
                                       localization.Translate(level->chapterName));
}

void LevelLabel::Describe(engine::Fields<LevelLabel> f) {
  f.Add("_looped", &LevelLabel::_looped);
  f.Add("_offset", &LevelLabel::_offset);
  f.Add("baseText", &LevelLabel::baseText);
}

void LevelLabel::Refresh() {
  const LevelManager* levels = LevelManager::instance.get();
  if (!levels) return;
  const int id = _looped ? levels->GetLoopedLevelID() : levels->GetAbsoluteLevelID();
  // An id of 7 with an `_offset` of 1 shows 8.
  label().text = engine::FormatPattern(baseText.ToString(), id + _offset);
}

void LongestDaySurvivedLabel::Refresh() {
  // With nothing stored the default 0 gives 1.
  label().text = engine::FormatPattern(locID.ToString(), DataManager::GetInt(SaveKeys::longestDaySurvived, 0) + 1);
}

}  // namespace Game
