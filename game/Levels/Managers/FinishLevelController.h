#pragma once
// Game::FinishLevelController — ends a campaign level, won or lost.
//
// At each TurnQueue step FinishLevelCheck (outside the arena; in the arena the step is left to the
// arena): the level is lost (Fail) when the lose test holds, won (Win) when the win test holds,
// and otherwise the queue advances (NextStep, exactly once). After Win or Fail the queue rests.
// After a day's effects (DayEventEffectController::DayEffectsResolved) the level is lost (Fail)
// when the lose test holds; nothing else is tested there.
//
// - Lose test: the hero (PlayerManager's player) exists and its health is 0 or below. Without a
//   player manager or hero the test is false (logged).
// - Win test: the day index (ChapterManager::dayNumber) has reached the current chapter's day
//   count and every enemy of the wave is dead (also when there is none). Without a chapter
//   manager, level or chapter the test is false (logged). So a level is in practice won through
//   the chapter's day advance, which calls Win after the last day.
// - Win(): "currentLevel" = absolute level id + 1, "longestDaySurvived" = 0, state GameOver, result
//   Success, the Win sound, the levelCompleteHaptic preset.
// - Fail(): "longestDaySurvived" = the day index when that is more than the stored one, state
//   GameOver, result Failure, the Fail sound, the levelFailHaptic preset. "currentLevel" stays.
// Then (both) the result panel, WinPanel or FailPanel, is shown exclusively and handed the run's
// coins (CurrencyManager::GetDefaultRunAmount) as its reward; without a menu there is no panel.
// Fail last selects the (hidden) main menu's evolution tab, so the menu opens there.
// The sound and haptic need their managers; without them the rest still happens (logged).
#include "game/Turn/TurnStep.h"
#include "game/Utils/Singleton.h"

namespace Game {

class LevelResultPanel;

class FinishLevelController : public Singleton<FinishLevelController> {
 public:
  void Win();
  void Fail();
  bool LoseConditionsMet() const;
  bool WinConditionsMet() const;

 protected:
  void OnAwake() override;

 private:
  void OnTurnStepChanged(TurnStep step);
  void OnDayEffectsResolved();
  void ShowResult(LevelResultPanel* panel);
};

}  // namespace Game
