#pragma once
// Game::ChapterProgressBar — the chapter map's progress bar: three known days at a time with
// their numbers and kind icons, a fill and a marker for the current day, and the next boss day.
//
// Known days: day 0, then every later day that is fixed or random with exactly one candidate
// list. They are read in windows of three that share their end days: (k0, k1, k2), (k2, k3, k4),
// ... A day d (clamped to the chapter) is shown in the first window with k[i] <= d <= k[i + 2];
// when no window holds it (fewer than three known days, or a day after the last window) the bar
// keeps what it showed.
//
// UpdateUI(day0, day1, day2, currentDay, chapter), with p(a, b) = (currentDay - a) / (b - a)
// capped at 1 (0 when a == b or below 0):
// - fill = 0.5 p(day0, day1) + 0.5 p(day1, day2);
// - the marker's x goes from `_event0` to `_event1` by p(day0, day1), or, past day1, from
//   `_event1` to `_event2` by p(day1, day2) (its y and z kept);
// - the labels show day0 + 1, day1 + 1, day2 + 1;
// - icons: a random day whose first candidate list is a fight list shows `_combatIcon`, a fixed
//   day whose list is a fight list `_bossIcon`, any other day `_randomIcon` (also a random day
//   without lists and a fixed day without a list);
// - next boss: the first fixed fight day after currentDay (else the last day) shows + 1 in
//   `_bossText`; `_nextBossGroup` is active exactly when that day lies beyond day2.
// When enabled it joins ChapterManager::DayChanged (left when disabled) and, outside the arena,
// shows the current day; each DayChanged(d) shows d.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Game {

class ChapterConfig;

class ChapterProgressBar : public engine::Behaviour {
 public:
  void OnDayChanged(int day);
  void UpdateProgress(int day);
  void UpdateUI(int day0, int day1, int day2, int currentDay, const ChapterConfig& chapterConfig);

  static void Describe(engine::Fields<ChapterProgressBar> f);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Sprite* IconOf(const ChapterConfig& chapter, int day) const;

  engine::Ref<engine::Image> _fill;
  engine::Ref<engine::Transform> _marker;
  engine::Ref<engine::Text> _event0, _event1, _event2;
  engine::Ref<engine::Image> _icon0, _icon1, _icon2;
  engine::Ref<engine::Sprite> _combatIcon, _randomIcon, _bossIcon;
  engine::Ref<engine::Text> _bossText;
  engine::Ref<engine::GameObject> _nextBossGroup;
  std::vector<int> _predefinedDaysList;
};

}  // namespace Game
