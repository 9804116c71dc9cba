#pragma once
// The labels that show the current level and chapter, and the longest day survived. Each writes
// into the Text on its own object; patterns are filled by engine::FormatPattern (never throws).
//
// - ChapterNameLabel: its own text, taken at creation, is the pattern's term (translated at each
//   refresh): {0} = absolute level + 1, {1} = the translation of the current level's chapterName. Refreshes when
//   enabled (once a level is current), on LevelLoaded and on every language change.
// - LevelLabel: the translation of `baseText` is the pattern, {0} = (looped ? looped id :
//   absolute id) + `_offset`. Refreshes when enabled (with a level manager), on LevelLoaded and on
//   every language change.
// - LongestDaySurvivedLabel: the translation of `locID`, {0} = stored "longestDaySurvived" + 1.
//   Refreshes when enabled and on every language change.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/i18n/LocalizedString.h"

namespace engine {
class Text;
}

namespace Game {

// The shared wiring: the own Text, refresh on enable, on LevelLoaded (when `followsLevel`) and
// on language changes while enabled.
class LevelTextLabel : public engine::Behaviour {
 protected:
  explicit LevelTextLabel(bool followsLevel) : followsLevel_(followsLevel) {}
  void Awake() override;
  void OnEnable() override;
  virtual void Refresh() = 0;
  engine::Text& label() const { return *_label; }

  engine::Ref<engine::Text> _label;

 private:
  void OnLevelLoaded(int level);
  void OnLanguageChanged() { Refresh(); }
  bool followsLevel_;
};

class ChapterNameLabel : public LevelTextLabel {
 public:
  ChapterNameLabel() : LevelTextLabel(true) {}
  static void Describe(engine::Fields<ChapterNameLabel>) {}

 protected:
  void Awake() override;
  void Refresh() override;

 private:
  std::string _formatString;
};

class LevelLabel : public LevelTextLabel {
 public:
  LevelLabel() : LevelTextLabel(true) {}
  engine::LocalizedString baseText;
  static void Describe(engine::Fields<LevelLabel> f);

 protected:
  void Refresh() override;

 private:
  bool _looped = false;
  int _offset = 0;
};

class LongestDaySurvivedLabel : public LevelTextLabel {
 public:
  LongestDaySurvivedLabel() : LevelTextLabel(false) {}
  engine::LocalizedString locID;
  static void Describe(engine::Fields<LongestDaySurvivedLabel> f) { f.Add("locID", &LongestDaySurvivedLabel::locID); }

 protected:
  void Refresh() override;
};

}  // namespace Game
