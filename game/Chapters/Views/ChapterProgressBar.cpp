/*
 * Draws the stretch of the chapter around the current day, and redraws it from scratch on each day
 * change. UpdateProgress collects the days whose kind is known in advance and picks the window of
 * three that holds the day. UpdateUI then turns that window into fill, marker, labels and icons,
 * and looks ahead for the next boss. Day indexes count from 0 throughout and become day numbers
 * only in the label texts.
 */
#include "game/Chapters/Views/ChapterProgressBar.h"

#include <algorithm>
#include <string>

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "game/Chapters/Config/ChapterConfig.h"
#include "game/Chapters/Config/DayEvents.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/Levels/Config/LevelConfig.h"
#include "game/Levels/Managers/LevelManager.h"

ENGINE_REGISTER(Game::ChapterProgressBar);

namespace Game {

namespace {

bool IsBossDay(const ChapterDayConfig& day) {
  return !day.random && dynamic_cast<const CombatEventsConfig*>(day.predefinedDay.get());
}

// Gives the day's first possible list, or null when there is none. Callers pass the result
// straight to dynamic_cast, which turns null into null, so a day without lists simply fails the
// fight test.
const DayEvents* FirstCandidate(const ChapterDayConfig& day) {
  if (!day.randomDay || day.randomDay->possibleEventsLists.empty()) return nullptr;
  return day.randomDay->possibleEventsLists.front().dayEvents.get();
}

// Share of the way from a to b, held within 0 and 1. From day 4 to day 10, day 7 gives 3/6 = 0.5,
// day 2 gives 0 and day 12 gives 1. The equality test keeps the division from dividing by zero.
float Part(int a, int b, int current) {
  if (a == b) return 0;
  const float p = static_cast<float>(current - a) / static_cast<float>(b - a);
  return p < 0 ? 0 : std::min(p, 1.0f);
}

}  // namespace

void ChapterProgressBar::Describe(engine::Fields<ChapterProgressBar> f) {
  f.Add("_fill", &ChapterProgressBar::_fill);
  f.Add("_marker", &ChapterProgressBar::_marker);
  f.Add("_event0", &ChapterProgressBar::_event0);
  f.Add("_event1", &ChapterProgressBar::_event1);
  f.Add("_event2", &ChapterProgressBar::_event2);
  f.Add("_icon0", &ChapterProgressBar::_icon0);
  f.Add("_icon1", &ChapterProgressBar::_icon1);
  f.Add("_icon2", &ChapterProgressBar::_icon2);
  f.Add("_combatIcon", &ChapterProgressBar::_combatIcon);
  f.Add("_randomIcon", &ChapterProgressBar::_randomIcon);
  f.Add("_bossIcon", &ChapterProgressBar::_bossIcon);
  f.Add("_bossText", &ChapterProgressBar::_bossText);
  f.Add("_nextBossGroup", &ChapterProgressBar::_nextBossGroup);
}

void ChapterProgressBar::Awake() { ListenWhileEnabled(ChapterManager::DayChanged, &ChapterProgressBar::OnDayChanged); }

void ChapterProgressBar::OnEnable() {
  _predefinedDaysList.clear();
  // Both managers must exist for this first draw; otherwise the bar waits for the next DayChanged.
  if (ChapterManager::instance && ArenaModeManager::instance && !ArenaModeManager::instance->IsArenaMode()) {
    UpdateProgress(ChapterManager::instance->dayNumber());
  }
}

void ChapterProgressBar::OnDayChanged(int day) { UpdateProgress(day); }

void ChapterProgressBar::UpdateProgress(int day) {
  const LevelConfig* level = LevelManager::instance ? LevelManager::instance->GetCurrentLevelConfig() : nullptr;
  if (!level || !level->chapter) return;
  const ChapterConfig& chapter = *level->chapter;
  const int n = static_cast<int>(chapter.days.size());
  // An empty chapter has to leave here, because the clamp below needs an upper bound that is not
  // less than 0.
  if (n == 0) return;
  _predefinedDaysList.clear();
  // Day 0 goes in whatever its kind, so the first window starts at the chapter's beginning.
  _predefinedDaysList.push_back(0);
  for (int d = 1; d < n; ++d) {
    const ChapterDayConfig& config = chapter.days[d];
    const bool single = config.randomDay && config.randomDay->possibleEventsLists.size() == 1;
    if (!config.random || single) _predefinedDaysList.push_back(d);
  }
  const int currentDay = std::clamp(day, 0, n - 1);
  const std::vector<int>& known = _predefinedDaysList;
  // Steps of two make neighbouring windows share an end day. With known days 0, 3, 5, 8, 10, day 5
  // matches (0, 3, 5) first and is drawn at its end, while day 6 falls in (5, 8, 10).
  for (size_t idx = 0; idx + 2 < known.size(); idx += 2) {
    if (known[idx] <= currentDay && currentDay <= known[idx + 2]) {
      UpdateUI(known[idx], known[idx + 1], known[idx + 2], currentDay, chapter);
      return;
    }
  }
}

engine::Sprite* ChapterProgressBar::IconOf(const ChapterConfig& chapter, int day) const {
  const ChapterDayConfig& config = chapter.days[day];
  // A random day is judged by its first list alone, even when it has several.
  if (config.random && dynamic_cast<const CombatEventsConfig*>(FirstCandidate(config))) return _combatIcon.get();
  if (IsBossDay(config)) return _bossIcon.get();
  return _randomIcon.get();
}

void ChapterProgressBar::UpdateUI(int day0, int day1, int day2, int currentDay, const ChapterConfig& chapterConfig) {
  const float first = Part(day0, day1, currentDay);
  const float second = Part(day1, day2, currentDay);
  // Each half of the bar covers one gap, however many days it spans. For days 0, 4, 10 and current
  // day 7, first is capped at 1 and second is 0.5, so the fill is 0.5 + 0.25 = 0.75.
  _fill->SetFillAmount(0.5f * first + 0.5f * second);

  // The comparison is strict, so on day1 itself the marker still uses the first gap with a share
  // of 1 and lands exactly on _event1.
  const bool pastMiddle = currentDay > day1;
  const float xa = (pastMiddle ? _event1 : _event0)->transform()->position().x;
  const float xb = (pastMiddle ? _event2 : _event1)->transform()->position().x;
  engine::Vector3 at = _marker->position();
  at.x = xa + (xb - xa) * (pastMiddle ? second : first);
  _marker->SetPosition(at);

  _event0->text = std::to_string(day0 + 1);
  _event1->text = std::to_string(day1 + 1);
  _event2->text = std::to_string(day2 + 1);
  _icon0->sprite = IconOf(chapterConfig, day0);
  _icon1->sprite = IconOf(chapterConfig, day1);
  _icon2->sprite = IconOf(chapterConfig, day2);

  const int n = static_cast<int>(chapterConfig.days.size());
  int boss = n - 1;
  // The search starts after the current day, so on a boss day the bar already points to the
  // following one. On the last day the loop does not run and the last day stays the answer.
  for (int d = currentDay + 1; d < n; ++d) {
    if (IsBossDay(chapterConfig.days[d])) {
      boss = d;
      break;
    }
  }
  _bossText->text = std::to_string(boss + 1);
  _nextBossGroup->SetActive(day2 < boss);
}

}  // namespace Game
