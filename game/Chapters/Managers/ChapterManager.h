#pragma once
// Game::ChapterManager — runs the current level's chapter day by day: the day index, the day's
// event, the choice of each event, and the win after the last day. Does nothing in the arena.
//
// Days. dayNumber is -1 in the main menu, after a level ends and at a fresh start, and 0 .. days-1
// while a day is played. FinishDay(), allowed only in Gameplay outside the arena (else ignored,
// with a warning): next = dayNumber + 1; when next is past the last day the level is won
// (FinishLevelController::Win) and the day stays; otherwise dayNumber = next, DayChanged(next),
// then the day's event is chosen:
// - a fixed day takes entry predefinedID of predefinedDay; a fixed fight gets an elite roll;
// - a random day picks one candidate list by weight (lists are filtered of the events already
//   seen in this run; lists left empty drop out; when all are empty the authored lists are used
//   unfiltered), then an event of it: uniformly for choice and neutral lists, by the positive and
//   negative weights for passive lists, by difficulty tier (the tier of the largest tiersMinDay
//   entry reached, avoiding the last fight, in a fresh shuffle) with an elite roll for fights;
// - the event is marked unresolved ("run_LastEventResolved" = false), DayEventChanged(event) is
//   raised, and the event joins the seen events.
// An elite roll sets eliteCombat (random fraction <= eliteCombatChance), points statMultipliers at
// the list's elite or normal growth, and saves "run_LastCombatElite".
// JumpToDay(d) sets the day to d, clamped to -1 .. days-1, and finishes it.
//
// States. Entering Gameplay resumes the saved day ("run_Day", -1 when none): a fresh run raises
// DayChanged(-1); a saved one raises DayChanged(d), restores the saved event with its resolution
// and elite flag (no new roll), raises DayEventChanged and rebuilds the seen events of the random
// days. Saved indices that do not fit the loaded chapter (a day past its days, an event not in
// its list, a resolved choice whose option is neither 0 nor 1) are not restored: a warning, the
// saved run is dropped (SaveRunController::ClearRunSave) and a fresh run starts (DayChanged(-1)).
// Entering MainMenu or GameOver sets the day to -1 and clears the event (nothing raised).
//
// The last day's fight. Back in Story mode outside the arena on the last day, the day is finished
// (and so the level won) only when a fight of that day was won in this session
// (EnemiesManager::CombatWon), so resuming or restarting on the last day never wins unplayed.
//
// Configuration errors are logged and leave the day without an event (dayEvent null, no
// DayEventChanged): a missing level or chapter, a day without a usable list, an empty event list,
// an index out of range. The random draws go through randomValue (a fraction in [0, 1]) and
// randomRange (an int in [a, b)); both default to engine::Random, and tests may replace them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

#include "engine/core/Event.h"
#include "game/GameMode/GameMode.h"
#include "game/GameState/GameState.h"
#include "game/Utils/Singleton.h"

namespace Game {

class ChapterConfig;
class CombatEventsConfig;
class DayEvents;
class Enemy;
class PassiveEventsConfig;
class RandomDayConfig;
struct ChapterDayConfig;
struct DayEventConfig;

class ChapterManager : public Singleton<ChapterManager> {
 public:
  static inline engine::Event<int> DayChanged;
  static inline engine::Event<DayEventConfig*> DayEventChanged;

  // A candidate list of a random day: a filtered clone of an authored list (kept alive here), or
  // the authored list itself.
  struct EventListCandidate {
    std::shared_ptr<DayEvents> clone;
    DayEvents* dayEvents = nullptr;
    float weight = 0;
  };

  int dayNumber() const { return _dayNumber; }
  DayEventConfig* dayEvent() const { return _dayEvent; }
  const ChapterDayConfig* chapterDay() const { return _chapterDay; }

  void FinishDay();
  void JumpToDay(int dayID);

  // The draws (replaceable by tests).
  std::function<float()> randomValue;
  std::function<int(int, int)> randomRange;

  // The chapter in play (null, logged, when the level manager has no current level or chapter).
  ChapterConfig* CurrentChapter() const;
  EventListCandidate GetRandomEventList(const RandomDayConfig& dayConfig);
  DayEventConfig* GetRandomPassiveEvent(const PassiveEventsConfig& events);
  DayEventConfig* GetRandomCombatEvent(const CombatEventsConfig& events);
  void ScalePredefinedCombat(DayEventConfig* newEvent, const CombatEventsConfig& combatEventsConfig);

 protected:
  void OnAwake() override;

 private:
  void SetDayEvent();
  void RestorePreviousDays(int dayID);
  // Logs `why`, drops the saved run (SaveRunController::ClearRunSave) and announces a fresh start.
  void StartFreshRun(const std::string& why);
  void RollElite(DayEventConfig* event, const CombatEventsConfig& list);
  // Uniform int in [0, count); -1 (logged) when count is 0.
  int UniformIndex(int count, const char* what);
  bool IsArena() const;
  void ClearDay();
  void OnGameStateChanged(GameState current, GameState previous);
  void OnGameModeChanged(GameMode currentGameMode);
  void OnCombatWon(const std::vector<engine::Ref<Enemy>>& enemies);

  int _dayNumber = -1;
  DayEventConfig* _dayEvent = nullptr;
  const ChapterDayConfig* _chapterDay = nullptr;
  std::vector<DayEventConfig*> _previousEvents;
  DayEventConfig* _lastCombatEvent = nullptr;
  bool _dayFightWon = false;
};

}  // namespace Game
