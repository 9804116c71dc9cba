#pragma once
// Boots the shipped content from its first scene (the loader) and runs until the boot is over:
// the main-menu state, the saved level loaded, the loader scene gone.
#include <gtest/gtest.h>

#include "engine/scene/Project.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Levels/Managers/LevelManager.h"

namespace e2e {

inline ::testing::AssertionResult BootToMainMenu(engine::testing::Harness& h) {
  h.UseContent(GQ_CONTENT_DIR);
  if (!h.LoadScene(engine::Project::Current().firstScene(), true)) {
    return ::testing::AssertionFailure() << "the first scene did not load\n" << h.LogText();
  }
  bool booted = h.RunUntil([] {
    return Game::GameStateManager::instance &&
           Game::GameStateManager::instance->currentGameState() == Game::GameState::MainMenu &&
           Game::LevelManager::instance && !Game::LevelManager::instance->IsLoading() &&
           engine::SceneManager::GetSceneByName("Loader") == nullptr;
  }, 600);
  if (!booted) return ::testing::AssertionFailure() << "the boot did not end in the main menu\n" << h.LogText();
  return ::testing::AssertionSuccess();
}

}  // namespace e2e
