// Plays the first chapter of the shipped campaign headless from the loader scene, through the main
// menu's and the chapter map's buttons: days, a fight's wave and its walk-in, and the level's end
// by the hero's death.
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
#include "tests/e2e/FightPlayer.h"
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

  // The player presses play and the map's buttons until the day's fight can be started.
  ASSERT_TRUE(e2e::PlayToFightDay(h));
  auto& chapter = *ChapterManager::instance;
  ASSERT_FALSE(days.empty());
  EXPECT_EQ(days.front(), -1) << "a fresh run";
  for (size_t i = 1; i < days.size(); ++i) EXPECT_EQ(days[i], days[i - 1] + 1) << "one day after the other";
  EXPECT_EQ(days.back(), chapter.dayNumber());
  auto* fight = dynamic_cast<Game::CombatEvent*>(chapter.dayEvent());
  ASSERT_NE(fight, nullptr) << "the start-combat button shows on a fight day";

  ASSERT_TRUE(e2e::TapButton(h, "FightButton"));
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

  // The hero is at death's door; the player's next link plays the turn to its level check, which
  // ends the level in defeat.
  engine::Ref<Game::Player> hero =
      Game::PlayerManager::instance ? Game::PlayerManager::instance->GetPlayer() : engine::Ref<Game::Player>();
  ASSERT_TRUE(hero) << "the shipped level has no hero";
  ASSERT_TRUE(h.RunUntil([] { return e2e::BoardFull(); }, 600));
  hero->gameObject()->GetComponent<Game::Health>()->SetCurrentHealth(0);
  const e2e::Path link = e2e::FindLink(2);
  ASSERT_GE(link.size(), 2u);
  e2e::DragAlong(h, link);
  e2e::Release(link);
  ASSERT_TRUE(h.RunUntil([] { return GameStateManager::instance->currentGameState() == GameState::GameOver; }, 60 * 30))
      << h.LogText();
  EXPECT_EQ(GameStateManager::instance->currentGameResult(), Game::GameResult::Failure);
  // A defeat leaves the level to play next where it was (only a win writes it).
  EXPECT_EQ(Game::DataManager::GetInt(Game::SaveKeys::currentLevel, 0), 0);
}

}  // namespace
