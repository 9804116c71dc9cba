#pragma once
// Game::SaveRunController — keeps the campaign run in the preference store, key by key, the moment
// it changes, and drops it when the run ends. ChapterManager reads the keys back on entering
// Gameplay; the hero reads "run_Health" when it is created.
//
// While enabled it listens to:
// - ChapterManager::DayChanged(d): "run_Day" = d (-1 at a fresh start included).
// - ChapterManager::DayEventChanged(event), day d = ChapterManager::dayNumber, written together in
//   one transaction: "run_LastEvent" = the event's index in its list, "run_EventList_ID_<d>" = the
//   index of the first candidate list of a random day whose events hold it (by identity; -1 on a
//   fixed day or when none does), "run_Event_ID_<d>" = the event's index. On a fixed day the event
//   index is the day's predefinedID.
// - GameStateManager::GameStateChanged to GameOver: ClearRunSave().
// - GameModeManager::GameModeChanged to Story, and DayEventEffectController::DayEffectsResolved:
//   "run_Health" = the hero's current health, only in Gameplay and only while the hero exists.
//
// ClearRunSave(), in one transaction: deletes "run_Day", the per-day keys of every day from 0 up
// to the larger of the chapter's day count (60 when no level with a chapter is loaded) and the
// stored day + 1 (a run saved in a longer chapter leaves nothing behind), "run_LastEvent",
// "run_LastEventResolved" and "run_Health"; then resets the run's stat bonuses, experience and
// perks (PlayerStatsManager, ExperienceManager, PerkManager ClearRun, where those managers exist).
// "run_LastCombatElite" and "run_LastEventChoiceID" stay (each run writes them before reading),
// and so do the run's coins (the result panels bank them).
#include "game/GameMode/GameMode.h"
#include "game/GameState/GameState.h"
#include "game/Utils/Singleton.h"

namespace Game {

struct DayEventConfig;

class SaveRunController : public Singleton<SaveRunController> {
 public:
  // Days whose keys are cleared when no level with a chapter is loaded.
  static constexpr int kDaysWithoutChapter = 60;

  void ClearRunSave();

 protected:
  void OnAwake() override;

 private:
  void OnDayChanged(int dayID);
  void OnDayEventChanged(DayEventConfig* eventConfig);
  void OnGameStateChanged(GameState current, GameState previous);
  void OnGameModeChanged(GameMode currentGameMode);
  void OnDayResolved();
  void SaveHealth();
};

}  // namespace Game
