// What analytics hears of a player's session, written one event a line to the analytics file: the
// shipped game started, a run begun from the menu, its days and a lost fight; and an arena wave
// started from the arena tab and won.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/services/Analytics.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Health/Health.h"
#include "game/Player/Managers/PlayerManager.h"
#include "game/Player/Player.h"
#include "tests/e2e/ArenaPlayer.h"
#include "tests/e2e/FightPlayer.h"
#include "tests/e2e/ShippedGame.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A data folder of its own for the analytics file, removed afterwards.
class AnalyticsSession : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "gemroad-analytics-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(AnalyticsSession, ALostCampaignFightLeavesItsStartDaysAndFailInTheAnalyticsFile) {
  engine::testing::Harness h;
  engine::Analytics::Get().SetDataDirectory(dir);
  ASSERT_TRUE(e2e::BootToMainMenu(h));
  ASSERT_TRUE(e2e::StartFight(h));
  Game::PlayerManager::instance->GetPlayer()->gameObject()->GetComponent<Game::Health>()->SetCurrentHealth(1);
  const e2e::Path link = e2e::FindLink(6);
  ASSERT_FALSE(link.empty());
  e2e::DragAlong(h, link);
  e2e::Release(link);
  ASSERT_TRUE(h.RunUntil(
      [] { return Game::GameStateManager::instance->currentGameState() == Game::GameState::GameOver; }, 60 * 60))
      << h.LogText();

  const std::vector<std::string> lines = Lines(dir / engine::Analytics::kFileName);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.front(), R"({"type":"progression","status":"Start","progression":["Chapter_0"]})");
  EXPECT_EQ(lines[1], R"({"type":"design","name":"Chapter_0:-1"})") << "the fresh run";
  for (size_t i = 2; i + 1 < lines.size(); ++i) {
    EXPECT_EQ(lines[i], R"({"type":"design","name":"Chapter_0:)" + std::to_string(i - 2) + R"("})") << "day " << i - 2;
  }
  EXPECT_EQ(lines.back(), R"({"type":"progression","status":"Fail","progression":["Chapter_0","0"]})");
}

TEST_F(AnalyticsSession, AWonArenaWaveLeavesItsStartAndCompleteInTheAnalyticsFile) {
  engine::testing::Harness h;
  engine::Analytics::Get().SetDataDirectory(dir);
  e2e::ReturningPlayer(1);  // the arena opens at chapter 2
  ASSERT_TRUE(e2e::BootToMainMenu(h));
  ASSERT_TRUE(e2e::StartArenaWave(h));
  ASSERT_TRUE(e2e::PlayArenaWave(h));
  ASSERT_EQ(Game::GameStateManager::instance->currentGameResult(), Game::GameResult::Success) << h.LogText();

  EXPECT_EQ(Lines(dir / engine::Analytics::kFileName),
            (std::vector<std::string>{
                R"({"type":"progression","status":"Start","progression":["Arena_0"]})",
                R"({"type":"progression","status":"Complete","progression":["Arena_0","Arena_0"]})",
            }))
      << "the wave's name twice, read before the ladder moves on";
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

}  // namespace
