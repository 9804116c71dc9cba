// The harness's fast mode (a quarter second a frame) plays the shipped campaign's first fights to
// the same outcomes as 60 Hz frames: the same boards turn after turn, the same hero health, the
// same enemies left, the same fights won.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Enemies/Enemy.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "tests/e2e/FightPlayer.h"
#include "tests/e2e/ShippedGame.h"

namespace {

// What a player sees after a turn: the board's gems, the hero's health, the enemies standing.
struct TurnOutcome {
  std::string board;
  int heroHealth = 0;
  size_t enemies = 0;
  bool operator==(const TurnOutcome&) const = default;
};

TurnOutcome Outcome() {
  TurnOutcome o;
  const Game::BoardGrid& board = e2e::Board();
  for (int y = 0; y < board.height(); ++y) {
    for (int x = 0; x < board.width(); ++x) {
      Game::BoardCell* cell = board(x, y);
      o.board += cell && cell->content() && cell->content()->gemType ? cell->content()->gemType->name() : "-";
      o.board += ' ';
    }
    o.board += '\n';
  }
  o.heroHealth = e2e::HeroHealth().currentHealth();
  o.enemies = Game::EnemiesManager::instance ? Game::EnemiesManager::instance->enemies.size() : 0;
  return o;
}

// The first two fights of a fresh profile played by the scripted player with frames of `frame`
// seconds after the boot; the outcome of every turn.
std::vector<TurnOutcome> PlayTwoFights(float frame) {
  engine::testing::Harness h;
  std::vector<TurnOutcome> turns;
  EXPECT_TRUE(e2e::BootToMainMenu(h));
  h.SetFrameTime(frame);
  if (!e2e::StartFight(h)) {
    ADD_FAILURE() << "no first fight at " << frame << " s a frame\n" << h.LogText();
    return turns;
  }
  for (int fight = 0; fight < 2; ++fight) {
    if (fight > 0 && !e2e::ToNextFight(h)) {
      ADD_FAILURE() << "no second fight at " << frame << " s a frame\n" << h.LogText();
      break;
    }
    for (int turn = 0; turn < 60 && !e2e::FightOver(); ++turn) {
      if (!e2e::PlayTurn(h)) {
        ADD_FAILURE() << "turn " << turn << " did not come round at " << frame << " s a frame\n" << h.LogText();
        return turns;
      }
      turns.push_back(Outcome());
    }
  }
  EXPECT_EQ(h.errors(), 0) << h.LogText();
  return turns;
}

}  // namespace

TEST(FastFights, TheFastModePlaysTheFirstFightsToTheSameOutcomesAsSixtyHertzFrames) {
  const std::vector<TurnOutcome> normal = PlayTwoFights(engine::testing::Harness::kFrame);
  const std::vector<TurnOutcome> fast = PlayTwoFights(engine::testing::Harness::kFastFrame);
  ASSERT_GE(normal.size(), 3u) << "two fights take a few turns";
  ASSERT_EQ(fast.size(), normal.size());
  for (size_t i = 0; i < normal.size(); ++i) {
    EXPECT_EQ(fast[i].heroHealth, normal[i].heroHealth) << "turn " << i;
    EXPECT_EQ(fast[i].enemies, normal[i].enemies) << "turn " << i;
    EXPECT_EQ(fast[i].board, normal[i].board) << "turn " << i;
  }
}
