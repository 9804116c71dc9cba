/*
 * Runs a level's tutorial as an index moving over a list of steps. Init fills the list and reads
 * the saved flag, entering Gameplay starts the run, and each step comes back into NextTutorialStep
 * through its own Advance. The index starts at -1, so the first call lands on step 0.
 */
#include "game/Tutorial/LevelTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Tutorial/TutorialStep.h"
#include "game/Utils/DataManager.h"

ENGINE_REGISTER(Game::LevelTutorial);

namespace Game {

namespace {
std::string LevelKey() {
  // The id is read at each call, so Init's read and MarkCompleted's write meet on one key only
  // while the looped level stays the same. Without a level manager the id is 0.
  return SaveKeys::TutorialKey(LevelManager::instance ? LevelManager::instance->GetLoopedLevelID() : 0);
}
}  // namespace

void LevelTutorial::Describe(engine::Fields<LevelTutorial> f) {
  f.Add("_tutorialsContainer", &LevelTutorial::_tutorialsContainer);
}

void LevelTutorial::Awake() {
  ListenWhileEnabled(GameStateManager::GameStateChanged, &LevelTutorial::OnGameStateChanged);
  current = this;
  Init();
}

void LevelTutorial::Init() {
  // Emptied first, so a repeated Init does not list the steps twice; the index is not reset.
  _tutorialSteps.clear();
  if (_tutorialsContainer) {
    for (TutorialStep* step : _tutorialsContainer->gameObject()->GetComponentsInChildren<TutorialStep>(true)) {
      step->tutorial = this;
      _tutorialSteps.emplace_back(step);
    }
  }
  DeactivateSteps();
  _isTutorialCompleted = DataManager::GetInt(LevelKey(), 0) == 1;
}

void LevelTutorial::OnGameStateChanged(GameState state, GameState) {
  if (state == GameState::Gameplay && !_isTutorialCompleted) NextTutorialStep();
}

void LevelTutorial::DeactivateSteps() {
  for (engine::Ref<TutorialStep>& step : _tutorialSteps) {
    if (step) step->gameObject()->SetActive(false);
  }
}

void LevelTutorial::MarkCompleted() {
  _isTutorialCompleted = true;
  DataManager::SetInt(LevelKey(), 1);
}

void LevelTutorial::NextTutorialStep() {
  if (_isTutorialCompleted) return;
  DeactivateSteps();
  // Raised before the activation, because a step may call back from its own OnEnable: if step 0
  // advances at once, the inner call moves the index from 0 to 1 and activates step 1 before the
  // outer SetActive returns.
  ++_currentTutorialIndex;
  if (_currentTutorialIndex < static_cast<int>(_tutorialSteps.size())) {
    if (engine::Ref<TutorialStep>& step = _tutorialSteps[_currentTutorialIndex]) step->gameObject()->SetActive(true);
  } else {
    MarkCompleted();
  }
}

void LevelTutorial::SkipTutorial() {
  // Set before the loop, so that a step advancing from its OnEnable finds NextTutorialStep
  // returning at once and cannot move the index under the loop.
  _isTutorialCompleted = true;
  // -1 means no step has started yet. A started tutorial resumes at its current step: index 2 of 5
  // runs 2, 3 and 4.
  if (_currentTutorialIndex == -1) _currentTutorialIndex = 0;
  for (int i = _currentTutorialIndex; i < static_cast<int>(_tutorialSteps.size()); ++i) {
    if (!_tutorialSteps[i]) continue;
    _tutorialSteps[i]->gameObject()->SetActive(true);
    _tutorialSteps[i]->gameObject()->SetActive(false);
  }
  _currentTutorialIndex = static_cast<int>(_tutorialSteps.size());
  MarkCompleted();
}

}  // namespace Game
