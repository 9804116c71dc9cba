#pragma once
// Game::MinGemsToPickUpTutorialStep — sets the link input's minimum link length
// (GemInputController::minGemsToPickUp) to `minGems` when activated, then asks for the next step
// at once. A value below 1 would let an empty link end the turn: it is used as 1, with a warning
// naming the step. Author a step at the tutorial's end that sets the game's own minimum back.
#include "engine/data/Fields.h"
#include "game/Tutorial/TutorialStep.h"

namespace Game {

class MinGemsToPickUpTutorialStep : public TutorialStep {
 public:
  int minGems = 2;

  static void Describe(engine::Fields<MinGemsToPickUpTutorialStep> f);

 protected:
  void OnEnable() override;
};

}  // namespace Game
