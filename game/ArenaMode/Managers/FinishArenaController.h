#pragma once
// Game::FinishArenaController — ends an arena fight, won or lost.
//
// At each TurnQueue step FinishLevelCheck in arena mode (the campaign's level finish leaves that
// step to it): the fight is lost (Fail) when the hero is dead, else won (Win) when every enemy of
// the wave is dead (an empty wave too), else the queue advances. Defeat is tested first, so a
// hero who dies with the last enemy loses. After Win or Fail the queue rests.
//
// - Win(): state GameOver, result Success; the victory panel (WinArenaPanel) shown exclusively and
//   counting in the reward of the wave just won; then, in one store transaction, the reward is
//   added to the coins and the wave index moves on (so a process killed at any moment keeps both
//   or neither); then the Win sound and the levelCompleteHaptic preset.
// - Fail(): state GameOver, result Failure; the defeat panel (FailArenaPanel) shown exclusively,
//   counting in 0; the Fail sound and the levelFailHaptic preset. The wave index stays.
#include "game/Turn/TurnStep.h"
#include "game/Utils/Singleton.h"

namespace Game {

class FinishArenaController : public Singleton<FinishArenaController> {
 public:
  bool LoseConditionsMet() const;
  bool WinConditionsMet() const;
  void Win();
  void Fail();

 protected:
  void OnAwake() override;

 private:
  void OnTurnStepChanged(TurnStep step);
};

}  // namespace Game
