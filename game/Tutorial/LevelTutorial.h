#pragma once
// Game::LevelTutorial — the tutorial of a level: the ordered steps under `_tutorialsContainer`,
// activated one at a time, and the completion flag saved per level.
//
// At creation: `current` = this tutorial; Init() collects every TutorialStep under the container
// (inactive ones included, in hierarchy order), hands each its tutorial, deactivates every step's
// object, and reads completion from "tutorial_<looped level id>" (1 = completed).
// While enabled it listens to GameStateManager::GameStateChanged: entering Gameplay while not
// completed calls NextTutorialStep.
//
// NextTutorialStep(): nothing once completed; otherwise every step's object is deactivated, the
// index moves on, and the step at the index is activated (its own activation does its work, and
// a step that advances at once chains into the next within this call); past the last step the
// tutorial is completed and 1 is stored under the level's key.
// SkipTutorial(): completes at once; every remaining step is activated and deactivated once, so
// its work is done (an object switched, the link minimum set) and its waits joined and left.
//
// Other features read `current` (a live handle: test it first) and IsTutorialCompleted().
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/GameState/GameState.h"

namespace engine {
class Transform;
}

namespace Game {

class TutorialStep;

class LevelTutorial : public engine::Behaviour {
 public:
  static inline engine::Ref<LevelTutorial> current;

  bool IsTutorialCompleted() const { return _isTutorialCompleted; }
  int currentTutorialIndex() const { return _currentTutorialIndex; }
  const std::vector<engine::Ref<TutorialStep>>& steps() const { return _tutorialSteps; }

  void Init();
  void NextTutorialStep();
  void SkipTutorial();

  static void Describe(engine::Fields<LevelTutorial> f);

 protected:
  void Awake() override;

 private:
  void OnGameStateChanged(GameState current, GameState previous);
  void MarkCompleted();
  void DeactivateSteps();

  engine::Ref<engine::Transform> _tutorialsContainer;
  std::vector<engine::Ref<TutorialStep>> _tutorialSteps;
  bool _isTutorialCompleted = false;
  int _currentTutorialIndex = -1;
};

}  // namespace Game
