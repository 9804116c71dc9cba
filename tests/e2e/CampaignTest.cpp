// Plays the first chapter of the shipped campaign headless from the loader scene: days, a fight's
// wave and its walk-in, and the level's end by the hero's death.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/AssetDatabase.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "game/Chapters/Config/ChapterConfig.h"
#include "game/Chapters/Config/DayEventConfig.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/Enemies/Enemy.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Health/Health.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/Player/Managers/PlayerManager.h"
#include "game/Player/Player.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Turn/Config/TurnConfig.h"
#include "game/Turn/Managers/TurnQueue.h"
#include "game/Utils/DataManager.h"
#include "tests/e2e/ShippedGame.h"

namespace {

using Game::ChapterManager;
using Game::GameState;
using Game::GameStateManager;

class Campaign : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(e2e::BootToMainMenu(h));
    dayToken_ = ChapterManager::DayChanged.Join([this](int d) { days.push_back(d); });
  }
  void TearDown() override { ChapterManager::DayChanged.Leave(dayToken_); }

  engine::testing::Harness h;
  std::vector<int> days;

 private:
  engine::EventToken dayToken_ = 0;
};

TEST_F(Campaign, TheFirstChapterRunsDayByDayIntoAFightWhoseWaveWalksInBeforeTheFirstTurn) {
  auto& levels = *Game::LevelManager::instance;
  ASSERT_NE(levels.GetCurrentLevelConfig(), nullptr);
  EXPECT_EQ(levels.GetLoopedLevelID(), 0);
  ASSERT_NE(engine::SceneManager::GetSceneByName(levels.GetCurrentLevelConfig()->scene.sceneName), nullptr);
  const int dayCount = static_cast<int>(levels.GetCurrentLevelConfig()->chapter->days.size());

  GameStateManager::instance->ChangeState(GameState::Gameplay);
  auto& chapter = *ChapterManager::instance;
  EXPECT_EQ(days, (std::vector<int>{-1}));
  Game::CombatEvent* fight = nullptr;
  for (int d = 0; d < dayCount && !fight; ++d) {
    chapter.FinishDay();
    ASSERT_EQ(chapter.dayNumber(), d);
    ASSERT_NE(chapter.dayEvent(), nullptr) << "day " << d << h.LogText();
    fight = dynamic_cast<Game::CombatEvent*>(chapter.dayEvent());
    h.Step();
  }
  ASSERT_NE(fight, nullptr) << "the chapter ends with a boss fight";
  EXPECT_EQ(static_cast<int>(days.size()), chapter.dayNumber() + 2);

  Game::GameModeManager::instance->ChangeGameMode(Game::GameMode::Combat);
  auto& wave = *Game::EnemiesManager::instance;
  ASSERT_EQ(wave.enemies.size(), fight->enemyPrefabs.size());
  const float walkIn = engine::Assets::Get<Game::TurnConfig>("TurnConfig")->waveWalkInTime;
  const engine::Vector3 start = wave.enemies[0]->transform()->position();
  h.StepSeconds(walkIn - 0.1f);
  EXPECT_NE(Game::TurnQueue::instance->CurrentStep(), Game::TurnStep::PlayerInput) << "no turn during the walk-in";
  h.StepSeconds(0.2f);
  EXPECT_EQ(Game::TurnQueue::instance->CurrentStep(), Game::TurnStep::PlayerInput);
  EXPECT_NE(wave.enemies[0]->transform()->position(), start) << "the wave walked in";
  for (auto& enemy : wave.enemies) EXPECT_GT(enemy->health().currentHealth(), 0);
  EXPECT_EQ(h.errors(), 0) << h.LogText();

  // The hero dies: the next level check ends the level in defeat.
  engine::Ref<Game::Player> hero = Game::PlayerManager::instance ? Game::PlayerManager::instance->GetPlayer()
                                                                 : engine::Ref<Game::Player>();
  ASSERT_TRUE(hero) << "the shipped level has no hero";
  hero->gameObject()->GetComponent<Game::Health>()->SetCurrentHealth(0);
  for (int i = 0; i < 6; ++i) Game::TurnQueue::instance->NextStep();
  EXPECT_EQ(GameStateManager::instance->currentGameState(), GameState::GameOver);
  EXPECT_EQ(GameStateManager::instance->currentGameResult(), Game::GameResult::Failure);
  // A defeat leaves the level to play next where it was (only a win writes it).
  EXPECT_EQ(Game::DataManager::GetInt(Game::SaveKeys::currentLevel, 0), 0);
}

}  // namespace
