/*
 * Moves a chapter run from day to day: FinishDay advances the day, raises DayChanged and has
 * SetDayEvent pick and announce the event, while entering Gameplay starts at -1 or restores the
 * saved day without new draws. Random days first pick a list in GetRandomEventList, then an event
 * by the rule of that list's kind. Events are pointers to authored records, and the run's state
 * (resolved, elite, growth) is written into those shared records. The seen events and the last
 * fight steer later picks, so both are reset before a run is restored.
 */
#include "game/Chapters/Managers/ChapterManager.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/TypeRegistry.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "game/Chapters/Config/ChapterConfig.h"
#include "game/Chapters/Config/DayEvents.h"
#include "game/Chapters/Config/RandomDayConfig.h"
#include "game/Enemies/Config/EnemiesListConfig.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Levels/Managers/FinishLevelController.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Saves/Managers/SaveRunController.h"
#include "game/Utils/DataManager.h"

ENGINE_REGISTER(Game::ChapterManager);

namespace Game {

void ChapterManager::OnAwake() {
  ListenWhileEnabled(GameStateManager::GameStateChanged, &ChapterManager::OnGameStateChanged);
  ListenWhileEnabled(GameModeManager::GameModeChanged, &ChapterManager::OnGameModeChanged);
  ListenWhileEnabled(EnemiesManager::CombatWon, &ChapterManager::OnCombatWon);
  // Assigned on awake, so a replacement draw has to be installed after this point or it is
  // overwritten.
  randomValue = [] { return engine::Random::Value(); };
  randomRange = [](int a, int b) { return engine::Random::Range(a, b); };
}

bool ChapterManager::IsArena() const { return ArenaModeManager::instance->IsArenaMode(); }

// Callers stop on null; RestorePreviousDays treats it as a chapter of zero days, which leads to a
// fresh run.
ChapterConfig* ChapterManager::CurrentChapter() const {
  const LevelConfig* level = LevelManager::instance ? LevelManager::instance->GetCurrentLevelConfig() : nullptr;
  if (!level || !level->chapter) {
    engine::Log::Error("ChapterManager on '{}': there is no current level with a chapter", name());
    return nullptr;
  }
  return level->chapter.get();
}

// A count of 3 gives 0, 1 or 2. Callers must test for -1 before they index with the result.
int ChapterManager::UniformIndex(int count, const char* what) {
  if (count <= 0) {
    engine::Log::Error("ChapterManager on '{}': day {}: {} has no events to pick from; the day has no event", name(),
                       _dayNumber, what);
    return -1;
  }
  return randomRange(0, count);
}

void ChapterManager::FinishDay() {
  if (!GameStateManager::instance || GameStateManager::instance->currentGameState() != GameState::Gameplay ||
      IsArena()) {
    engine::Log::Warning("ChapterManager on '{}': FinishDay is ignored outside campaign gameplay", name());
    return;
  }
  ChapterConfig* chapter = CurrentChapter();
  if (!chapter) return;
  const int next = _dayNumber + 1;
  // In a chapter of 10 days, finishing day 9 gives next = 10: the level is won and _dayNumber
  // stays 9.
  if (next >= static_cast<int>(chapter->days.size())) {
    if (FinishLevelController::instance) {
      FinishLevelController::instance->Win();
    } else {
      engine::Log::Error("ChapterManager on '{}': the chapter is done but there is no level finish to win it", name());
    }
    return;
  }
  _dayNumber = next;
  // The flag belongs to one day. Left set, a fight won earlier would let OnGameModeChanged finish
  // the last day unplayed.
  _dayFightWon = false;
  // Raised before the event is chosen: listeners already read the new day number, but dayEvent()
  // still returns the event of the day before.
  DayChanged.Raise(next);
  SetDayEvent();
}

// The day given is finished, not started: with 10 days, 4 starts day 5, -1 starts day 0, and 9 or
// more wins the level.
void ChapterManager::JumpToDay(int dayID) {
  ChapterConfig* chapter = CurrentChapter();
  if (!chapter) return;
  _dayNumber = std::clamp(dayID, -1, static_cast<int>(chapter->days.size()) - 1);
  FinishDay();
}

void ChapterManager::SetDayEvent() {
  // Cleared first, so that each early return below leaves the day without an event.
  _dayEvent = nullptr;
  ChapterConfig* chapter = CurrentChapter();
  if (!chapter) return;
  // Points into the chapter's own vector, so `days` must not be resized while a day is in play.
  // FinishDay has already checked that the index is in range.
  _chapterDay = &chapter->days[_dayNumber];
  const ChapterDayConfig& day = *_chapterDay;
  DayEventConfig* event = nullptr;

  if (!day.random) {
    if (!day.predefinedDay) {
      engine::Log::Error("ChapterManager on '{}': day {} is fixed but names no event list", name(), _dayNumber);
      return;
    }
    const std::vector<DayEventConfig*> events = day.predefinedDay->GetDayEvents();
    if (day.predefinedID < 0 || day.predefinedID >= static_cast<int>(events.size())) {
      engine::Log::Error("ChapterManager on '{}': day {}: event {} is not in list '{}' of {} events", name(),
                         _dayNumber, day.predefinedID, day.predefinedDay->name(), events.size());
      return;
    }
    event = events[day.predefinedID];
    // Both the list and the event are checked, because RollElite casts the event to CombatEvent
    // without a test of its own.
    if (auto* fights = dynamic_cast<CombatEventsConfig*>(day.predefinedDay.get());
        fights && dynamic_cast<CombatEvent*>(event)) {
      ScalePredefinedCombat(event, *fights);
    }
  } else {
    if (!day.randomDay) {
      engine::Log::Error("ChapterManager on '{}': day {} is random but names no candidate lists", name(), _dayNumber);
      return;
    }
    // The candidate holds the shared pointer to a filtered clone, so this local keeps the list
    // alive while it is used below. The chosen event may outlive it, being an authored record.
    EventListCandidate list = GetRandomEventList(*day.randomDay);
    if (!list.dayEvents) return;
    const std::vector<DayEventConfig*> events = list.dayEvents->GetDayEvents();
    // Drawn for every kind of list, which also stops an empty one here. Passive and combat lists
    // then replace the result with their own pick.
    const int k = UniformIndex(static_cast<int>(events.size()), "the drawn list");
    if (k < 0) return;
    event = events[k];
    if (auto* passives = dynamic_cast<PassiveEventsConfig*>(list.dayEvents)) {
      event = GetRandomPassiveEvent(*passives);
    } else if (auto* fights = dynamic_cast<CombatEventsConfig*>(list.dayEvents)) {
      event = GetRandomCombatEvent(*fights);
    }
    if (!event) return;
  }

  _dayEvent = event;
  // Both resets must come before DayEventChanged. DayEventEffectController applies a passive event
  // inside that call and saves the flag as true; a later reset would undo it. The record may also
  // still carry true from an earlier restore.
  _dayEvent->wasResolvedBefore = false;
  DataManager::SetBool(SaveKeys::runLastEventResolved, false);
  DayEventChanged.Raise(_dayEvent);
  _previousEvents.push_back(_dayEvent);
}

// Filters a clone of each candidate list by the events already seen, drops the lists left empty,
// and picks one of the rest by weight. Once all events of one list are seen, that list's weight no
// longer takes part.
ChapterManager::EventListCandidate ChapterManager::GetRandomEventList(const RandomDayConfig& dayConfig) {
  std::vector<EventListCandidate> candidates;
  for (const PossibleDayEvents& possible : dayConfig.possibleEventsLists) {
    if (!possible.dayEvents) continue;
    std::shared_ptr<DayEvents> clone = possible.dayEvents->Clone();
    std::vector<DayEventConfig*> left = clone->GetDayEvents();
    for (DayEventConfig* seen : _previousEvents) {
      // Compares record addresses, not contents: two authored events with equal data count as
      // different events.
      auto at = std::find(left.begin(), left.end(), seen);
      if (at != left.end()) left.erase(at);
    }
    if (left.empty()) continue;
    clone->SetDayEvents(std::move(left));
    DayEvents* raw = clone.get();
    candidates.push_back({std::move(clone), raw, possible.weight});
  }
  // Everything has been seen, so repeats are allowed: the authored lists take part directly, with
  // no clone to own.
  if (candidates.empty()) {
    for (const PossibleDayEvents& possible : dayConfig.possibleEventsLists) {
      if (possible.dayEvents) candidates.push_back({nullptr, possible.dayEvents.get(), possible.weight});
    }
  }
  if (candidates.empty()) {
    engine::Log::Error("ChapterManager on '{}': day {}: '{}' has no candidate lists; the day has no event", name(),
                       _dayNumber, dayConfig.name());
    return {};
  }
  auto weightOf = [](const EventListCandidate& c) { return c.weight; };
  const int picked = engine::WeightedIndex(candidates, weightOf, randomValue());
  if (picked >= 0) return candidates[picked];
  // A negative index means that the weights gave no pick; each candidate is then equally likely.
  // The list is not empty here, so the range is valid.
  return candidates[randomRange(0, static_cast<int>(candidates.size()))];
}

DayEventConfig* ChapterManager::GetRandomPassiveEvent(const PassiveEventsConfig& events) {
  const std::vector<DayEventConfig*> list = events.GetDayEvents();
  // The weight applies to each event, not to each group: three positive events of weight 1 and one
  // negative of weight 2 sum to 5, of which the negative one holds 2. The cast holds because a
  // passive list stores only PassiveEvent records.
  auto weightOf = [&events](DayEventConfig* e) {
    auto* passive = static_cast<PassiveEvent*>(e);
    return passive->eventType == PassiveEventType::Negative ? events.negativeWeight : events.positiveWeight;
  };
  if (const int picked = engine::WeightedIndex(list, weightOf, randomValue()); picked >= 0) return list[picked];
  const int k = UniformIndex(static_cast<int>(list.size()), "the passive list");
  return k < 0 ? nullptr : list[k];
}

// Works out the tier for the current day, takes the first event of that tier in a shuffled order,
// then rolls elite and remembers the fight.
DayEventConfig* ChapterManager::GetRandomCombatEvent(const CombatEventsConfig& events) {
  const std::vector<DayEventConfig*> list = events.GetDayEvents();
  const std::vector<int>& tiers = events.tiersMinDay;
  size_t index = 0;
  // With tiersMinDay [0, 4], day 3 keeps index 0 (tier 1) and day 4 moves to index 1 (tier 2).
  // With no entries, or none reached, the tier is 1.
  for (size_t i = 0; i < tiers.size(); ++i) {
    if (tiers[i] <= _dayNumber && tiers[i] > tiers[index]) index = i;
  }
  const int wantedTier = static_cast<int>(index) + 1;

  // Shuffles by giving each event a random key and sorting the indices by key; equal keys keep
  // list order. The keys do not come from randomValue or randomRange, so replacing those does not
  // fix this order.
  engine::ShuffleRandom shuffle;
  std::vector<int> keys(list.size());
  for (int& key : keys) key = shuffle.Next();
  std::vector<size_t> order(list.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });

  DayEventConfig* taken = nullptr;
  for (size_t i : order) {
    if (list[i] == _lastCombatEvent) continue;
    if (static_cast<CombatEvent*>(list[i])->tier == wantedTier) {
      taken = list[i];
      break;
    }
  }
  // No other event of the wanted tier is left, so any event will do, whatever its tier and even
  // the last fight.
  if (!taken) {
    const int k = UniformIndex(static_cast<int>(list.size()), "the combat list");
    if (k < 0) return nullptr;
    taken = list[k];
  }
  RollElite(taken, events);
  _lastCombatEvent = taken;
  return taken;
}

void ChapterManager::ScalePredefinedCombat(DayEventConfig* newEvent, const CombatEventsConfig& combatEventsConfig) {
  RollElite(newEvent, combatEventsConfig);
  _lastCombatEvent = newEvent;
}

// Writes the result into the event record itself, where it stays until the next roll or restore.
// The event must be a CombatEvent.
void ChapterManager::RollElite(DayEventConfig* event, const CombatEventsConfig& list) {
  auto* fight = static_cast<CombatEvent*>(event);
  // The comparison is inclusive: at a chance of 0.2, a draw of 0.2 is elite and 0.21 is not.
  const bool elite = randomValue() <= list.eliteCombatChance;
  fight->eliteCombat = elite;
  if (list.enemies) {
    // The event borrows a pointer into the enemies list, which must stay loaded as long as the
    // event uses it.
    fight->statMultipliers = elite ? &list.enemies->eliteStatScaling : &list.enemies->normalStatScaling;
  } else {
    fight->statMultipliers = nullptr;
    engine::Log::Error("ChapterManager on '{}': combat list '{}' names no enemies list; its fights do not grow", name(),
                       list.name());
  }
  // Saved so that a resumed run reads this result back in RestorePreviousDays instead of rolling
  // again.
  DataManager::SetBool(SaveKeys::runLastCombatElite, elite);
}

// Raises nothing and keeps the seen events and the last fight; those are reset on entering
// Gameplay.
void ChapterManager::ClearDay() {
  _dayNumber = -1;
  _dayEvent = nullptr;
  _chapterDay = nullptr;
  _dayFightWon = false;
}

void ChapterManager::OnGameStateChanged(GameState current, GameState) {
  if (IsArena()) return;
  if (current == GameState::Gameplay) {
    ClearDay();
    _dayNumber = DataManager::GetInt(SaveKeys::runDay, -1);
    // Must precede the restore, which appends the saved run's events to this list.
    _previousEvents.clear();
    _lastCombatEvent = nullptr;
    if (_dayNumber != -1) {
      RestorePreviousDays(_dayNumber);
    } else {
      DayChanged.Raise(-1);
    }
  } else if (current == GameState::MainMenu || current == GameState::GameOver) {
    ClearDay();
  }
}

void ChapterManager::StartFreshRun(const std::string& why) {
  engine::Log::Warning("ChapterManager on '{}': {}; the saved run is dropped and a fresh run starts", name(), why);
  if (SaveRunController::instance) SaveRunController::instance->ClearRunSave();
  // The saved day is already in _dayNumber by now, so it has to go back to -1 before listeners are
  // told.
  ClearDay();
  DayChanged.Raise(-1);
}

// Checks all of the current day's saved values before it changes or announces anything, so a save
// that does not fit raises just DayChanged(-1). Expects _dayNumber to hold dayID already.
void ChapterManager::RestorePreviousDays(int dayID) {
  ChapterConfig* chapter = CurrentChapter();
  const int dayCount = chapter ? static_cast<int>(chapter->days.size()) : 0;
  if (dayID < 0 || dayID >= dayCount) {
    StartFreshRun("the saved day " + std::to_string(dayID) + " is not a day of the chapter");
    return;
  }
  const int listIndex = DataManager::GetInt(SaveKeys::RunEventListIDKey(dayID), -1);
  const int eventIndex = DataManager::GetInt(SaveKeys::runLastEvent, -1);
  const ChapterDayConfig& day = chapter->days[dayID];

  // The list a day's saved indices point into: the candidate at `list` on a random day, else the fixed list.
  auto listOf = [](const ChapterDayConfig& config, int list) -> DayEvents* {
    if (!config.random) return config.predefinedDay.get();
    if (!config.randomDay || list < 0 || list >= static_cast<int>(config.randomDay->possibleEventsLists.size())) {
      return nullptr;
    }
    return config.randomDay->possibleEventsLists[list].dayEvents.get();
  };
  auto eventOf = [](DayEvents* list, int index) -> DayEventConfig* {
    if (!list) return nullptr;
    const std::vector<DayEventConfig*> events = list->GetDayEvents();
    return index >= 0 && index < static_cast<int>(events.size()) ? events[index] : nullptr;
  };

  DayEvents* list = listOf(day, listIndex);
  DayEventConfig* event = eventOf(list, eventIndex);
  const bool resolved = DataManager::GetBool(SaveKeys::runLastEventResolved, false);
  if (!event) {
    StartFreshRun("the saved event (list " + std::to_string(listIndex) + ", event " + std::to_string(eventIndex) +
                  ") of day " + std::to_string(dayID) + " is not in the chapter");
    return;
  }
  // An absent option reads as 0 and passes. An unresolved choice is not checked, since no option
  // has been taken yet.
  if (const int choice = DataManager::GetInt(SaveKeys::runLastEventChoiceID, 0);
      resolved && dynamic_cast<ChoiceEvent*>(event) && choice != 0 && choice != 1) {
    StartFreshRun("the saved option " + std::to_string(choice) + " of day " + std::to_string(dayID) +
                  " is neither A (0) nor B (1)");
    return;
  }

  DayChanged.Raise(dayID);
  _chapterDay = &day;
  _dayEvent = event;
  // Keeps a resolved passive event from paying out twice: DayEventEffectController skips it when
  // this is true, and applies it when false.
  _dayEvent->wasResolvedBefore = resolved;
  if (auto* fight = dynamic_cast<CombatEvent*>(_dayEvent)) {
    fight->eliteCombat = DataManager::GetBool(SaveKeys::runLastCombatElite, false);
    auto* fights = dynamic_cast<CombatEventsConfig*>(list);
    if (fights && fights->enemies) {
      fight->statMultipliers =
          fight->eliteCombat ? &fights->enemies->eliteStatScaling : &fights->enemies->normalStatScaling;
    }
  }
  DayEventChanged.Raise(_dayEvent);

  // Includes the current day. An older entry that no longer fits is skipped without dropping the
  // run.
  for (int i = 0; i <= dayID; ++i) {
    const int seen = DataManager::GetInt(SaveKeys::RunEventIDKey(i), -1);
    if (seen == -1 || !chapter->days[i].random) continue;
    const int seenList = DataManager::GetInt(SaveKeys::RunEventListIDKey(i), -1);
    if (DayEventConfig* e = eventOf(listOf(chapter->days[i], seenList), seen)) _previousEvents.push_back(e);
  }
}

void ChapterManager::OnCombatWon(const EnemyList&) {
  if (!IsArena()) _dayFightWon = true;
}

// On the last day FinishDay finds no next day and wins the level. On earlier days a won fight
// changes nothing here.
void ChapterManager::OnGameModeChanged(GameMode currentGameMode) {
  if (currentGameMode != GameMode::Story || IsArena() || !_dayFightWon) return;
  ChapterConfig* chapter = CurrentChapter();
  if (chapter && _dayNumber >= static_cast<int>(chapter->days.size()) - 1) FinishDay();
}

}  // namespace Game
