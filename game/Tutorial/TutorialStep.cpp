/*
 * Passes a step's request to advance to the tutorial that collected it.
 */
#include "game/Tutorial/TutorialStep.h"

#include "game/Tutorial/LevelTutorial.h"

namespace Game {

void TutorialStep::Advance() {
  if (tutorial) tutorial->NextTutorialStep();
}

}  // namespace Game
