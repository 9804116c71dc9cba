#pragma once
// Boots the shipped content from its first scene (the loader) and runs until the boot is over:
// the main-menu state, the saved level loaded, the loader scene gone.
#include <gtest/gtest.h>

#include "engine/scene/Project.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"

namespace e2e {

// The profile of a returning player at absolute level `level` (chapter level + 1) who has been
// through what the main menu presents on the way: the heroes unlocked so far claimed (Brann at
// chapter 2, Sefa at chapter 3), the tutorials of the levels so far done and the menu's feature
// unlocks tapped. Written before the boot.
inline void ReturningPlayer(int level) {
  Game::DataManager::SetInt(Game::SaveKeys::currentLevel, level);
  if (level >= 1) Game::DataManager::SetBool(Game::SaveKeys::PlayableCharacterUnlockedKey(2), true);
  if (level >= 2) Game::DataManager::SetBool(Game::SaveKeys::PlayableCharacterUnlockedKey(3), true);
  for (int done = 0; done <= level; ++done) Game::DataManager::SetInt(Game::SaveKeys::TutorialKey(done), 1);
  for (const char* feature : {"characters", "arena"}) {
    Game::DataManager::SetInt(Game::SaveKeys::UnlockableFeatureKey(feature), 1);
  }
}

inline ::testing::AssertionResult BootToMainMenu(engine::testing::Harness& h) {
  h.UseContent(GQ_CONTENT_DIR);
  if (!h.LoadScene(engine::Project::Current().firstScene(), true)) {
    return ::testing::AssertionFailure() << "the first scene did not load\n" << h.LogText();
  }
  bool booted = h.RunUntil(
      [] {
        return Game::GameStateManager::instance &&
               Game::GameStateManager::instance->currentGameState() == Game::GameState::MainMenu &&
               Game::LevelManager::instance && !Game::LevelManager::instance->IsLoading() &&
               engine::SceneManager::GetSceneByName("Loader") == nullptr;
      },
      600);
  if (!booted) return ::testing::AssertionFailure() << "the boot did not end in the main menu\n" << h.LogText();
  return ::testing::AssertionSuccess();
}

// The same boot for a profile whose level has a tutorial not yet done: the start-up may go on from
// the main menu straight into the run. Ends once the loader is gone and the level is loaded, in
// the main menu or in the run.
inline ::testing::AssertionResult BootTheGame(engine::testing::Harness& h) {
  h.UseContent(GQ_CONTENT_DIR);
  if (!h.LoadScene(engine::Project::Current().firstScene(), true)) {
    return ::testing::AssertionFailure() << "the first scene did not load\n" << h.LogText();
  }
  bool booted = h.RunUntil(
      [] {
        const auto state = Game::GameStateManager::instance ? Game::GameStateManager::instance->currentGameState()
                                                            : Game::GameState::None;
        return (state == Game::GameState::MainMenu || state == Game::GameState::Gameplay) &&
               Game::LevelManager::instance && Game::LevelManager::instance->GetCurrentLevelConfig() &&
               !Game::LevelManager::instance->IsLoading() && engine::SceneManager::GetSceneByName("Loader") == nullptr;
      },
      600);
  if (!booted) return ::testing::AssertionFailure() << "the boot did not end\n" << h.LogText();
  h.Step(30);  // the start-up's jump into a tutorial, when there is one
  return ::testing::AssertionSuccess();
}

}  // namespace e2e
