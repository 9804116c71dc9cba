/*
 * Checks how the board is filled and refilled: gravity, new gems dropped from above, the weighted
 * draw, the first fill and the refill step of the turn. Boards are written and read back as rows
 * of text, top row first, while cell coordinates count y from the bottom. A cell's content changes
 * at once and the gem's transform follows over time, so tests read the picture straight away and
 * the positions after stepping frames. The managers are built in the fixture's constructor, before
 * any board.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/TemplateDatabase.h"
#include "game/Gems/Config/GemsConfig.h"
#include "game/Gems/Managers/GemsSpawner.h"
#include "tests/game/Board/BoardWorld.h"

namespace {

using BoardTest::Rows;
using engine::Vector3;
using Game::GameState;
using Game::GameStateManager;
using Game::GemsSpawner;
using Game::TurnQueue;
using Game::TurnStep;

constexpr float kFrame = 1.0f / 64.0f;  // exact in binary: 0.25 s is 16 frames

class GemsSpawnerTest : public BoardTest::World {
 protected:
  GemsSpawnerTest() { BuildManagers(); }
  GemsSpawner& spawner() { return *GemsSpawner::instance; }
  // Each Full cell's gem sits exactly on its cell.
  ::testing::AssertionResult GemsOnTheirCells() {
    // Cells without a gem are passed over before Cell is used, so holes do no harm and an empty
    // board succeeds. Tests that need gems must check their number separately.
    for (int x = 0; x < board().width(); ++x)
      for (int y = 0; y < board().height(); ++y)
        if (Game::Gem* gem = GemAt(x, y); gem && gem->transform()->position() != Cell(x, y)->transform()->position())
          return ::testing::AssertionFailure() << "the gem of (" << x << ", " << y << ") is elsewhere";
    return ::testing::AssertionSuccess();
  }
  // Counts the letters A to C; the marks for empty cells, holes and missing cells add nothing.
  static int Filled(const Rows& picture) {
    int n = 0;
    for (auto& row : picture)
      for (char c : row) n += c >= 'A' && c <= 'C';
    return n;
  }
};

struct GravityCase {
  const char* name;
  Rows before, after;  // rows top first
};

class Gravity : public GemsSpawnerTest, public ::testing::WithParamInterface<GravityCase> {};

TEST_P(Gravity, GemsSinkInOrderAndHolesStopThemEachGemMakingOneFallToItsFinalCell) {
  // Just one case contains a missing cell: in {"A", ".", "_"} the middle of three rows is y 1,
  // hence (0, 1).
  h.ExpectLog(engine::LogLevel::Warning,
              "BoardManager on 'Board': 1 grid position(s) have no authored cell and are holes: (0, 1)");
  const GravityCase& c = GetParam();
  BuildAuthoredBoard(c.before);
  h.Step();  // pre-placed gems are in their cells
  // Gems and their starting positions are collected in step before anything moves, so index i
  // means the same gem in both vectors.
  std::vector<Game::Gem*> gems;
  std::vector<Vector3> from;
  for (int x = 0; x < board().width(); ++x)
    for (int y = 0; y < board().height(); ++y)
      if (Game::Gem* g = GemAt(x, y)) {
        gems.push_back(g);
        from.push_back(g->transform()->position());
      }

  // The cells hold their final gems as soon as this returns, though the transforms have not yet
  // travelled.
  spawner().MoveGemsDown();
  EXPECT_EQ(Picture(), c.after);
  // Linear falls of 0.25 s: half-way after 0.125 s, from where each gem stood to its final cell.
  h.Step(8, kFrame);
  for (size_t i = 0; i < gems.size(); ++i) {
    // The gem's parent is already its final cell, so this is where the fall ends. In the first
    // case B goes from row 3 to row 1 and must be at the middle of that whole way after half the
    // time, which a fall in two separate steps would not give. A gem that stays has equal ends and
    // passes too.
    const Vector3 to = gems[i]->parent()->transform()->position();
    const Vector3 mid = gems[i]->transform()->position();
    EXPECT_NEAR(mid.y, (from[i].y + to.y) / 2, 1e-4f) << "gem " << i;
    EXPECT_EQ(mid.x, to.x);
  }
  h.Step(8, kFrame);
  EXPECT_TRUE(GemsOnTheirCells());
}

// In {"A", "_", "x", "B", "_"} the hole at row 2 splits the column: A sinks from row 4 to row 3
// and rests on it, while B below goes from row 1 to row 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Gravity,
    ::testing::Values(GravityCase{"EmptyAEmptyBBecomesABEmptyEmpty", {"B", "_", "A", "_"}, {"_", "_", "B", "A"}},
                      GravityCase{"AHoleHoldsTheGemAboveIt", {"A", "x", "_"}, {"A", "x", "_"}},
                      GravityCase{"AGemRestsOnAHole", {"A", "_", "x", "B", "_"}, {"_", "A", "x", "_", "B"}},
                      GravityCase{"AMissingCellActsAsAHole", {"A", ".", "_"}, {"A", ".", "_"}},
                      GravityCase{"ColumnsFallOnTheirOwn", {"AB", "_C", "__"}, {"__", "_B", "AC"}},
                      GravityCase{"AFullBoardStays", {"AB", "CA"}, {"AB", "CA"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(GemsSpawnerTest, TheRefillDropsNewGemsIntoEmptyCellsOnlyFromAboveTheirCells) {
  h.ExpectLog(engine::LogLevel::Warning,
              "BoardManager on 'Board': 1 grid position(s) have no authored cell and are holes: (2, 1)");
  BuildAuthoredBoard({"_x.", "A__"});
  h.Step();
  spawner().RefillBoard(false);
  // The types of new gems are drawn, so the letters in refilled cells are not compared, only the
  // hole, the missing cell and the gem that was there before.
  const Rows after = Picture();
  EXPECT_EQ(after[0].substr(1), "x.");
  EXPECT_EQ(after[1][0], 'A');
  // Six grid positions less one hole and one missing cell leave four: the old A and three new
  // gems.
  EXPECT_EQ(Filled(after), 4);
  // Cells (1, 0) and (2, 0) lie under a hole and under a missing cell. Gravity could not bring a
  // gem there, but the refill still does.
  const std::vector<std::pair<int, int>> fresh{{0, 1}, {1, 0}, {2, 0}};
  for (auto [x, y] : fresh) {
    const Vector3 spawnedAt = Cell(x, y)->transform()->position() + Vector3{0, 4, 0};
    EXPECT_EQ(GemAt(x, y)->transform()->position(), spawnedAt) << "a new gem starts gemSpawnUpOffset above its cell";
  }
  h.Step(16, kFrame);  // half of gemSpawnFallDownTime
  // The cell is at y 0 and its gem started at y 4, so after 0.25 s of the 0.5 s fall it is at y 2.
  EXPECT_NEAR(GemAt(1, 0)->transform()->position().y, 2, 1e-4f);
  h.Step(16, kFrame);
  EXPECT_TRUE(GemsOnTheirCells());
}

struct DrawCase {
  const char* name;
  std::vector<float> weights;
  float fraction;
  int expected;  // entry index
};

class WeightedDraw : public GemsSpawnerTest, public ::testing::WithParamInterface<DrawCase> {};

// With weights 1, 1, 2 the total is 4 and the running sums are 1, 2, 4. Fraction 0.25 gives 1,
// reached by the first sum, so entry 0; fraction 0.51 gives 2.04, which needs the third sum, so
// entry 2. Fraction 0 is reached by the first sum even if that is 0, so an entry of weight zero
// can then be drawn.
TEST_P(WeightedDraw, TheFirstEntryWhoseRunningSumReachesTotalTimesTheFractionIsDrawn) {
  const DrawCase& c = GetParam();
  auto& gems = spawner().gemsConfig->gems;
  // Asserted before the loop, which indexes the case's weights by the config's entries.
  ASSERT_EQ(gems.size(), c.weights.size());
  // The weights are written into the config itself, so a case has to set all the entries.
  for (size_t i = 0; i < gems.size(); ++i) gems[i].weight = c.weights[i];
  EXPECT_EQ(spawner().GetRandomGem(c.fraction), gems[c.expected].gemConfig->prefab.get());
}

INSTANTIATE_TEST_SUITE_P(Cases, WeightedDraw,
                         ::testing::Values(DrawCase{"ZeroPicksTheFirst", {1, 1, 2}, 0, 0},
                                           DrawCase{"AQuarterReachesTheFirstSumExactly", {1, 1, 2}, 0.25f, 0},
                                           DrawCase{"HalfIsTheSecond", {1, 1, 2}, 0.5f, 1},
                                           DrawCase{"AboveHalfIsTheThird", {1, 1, 2}, 0.51f, 2},
                                           DrawCase{"OneIsTheLast", {1, 1, 2}, 1, 2},
                                           DrawCase{"ZeroPicksTheFirstWhateverItsWeight", {0, 1, 2}, 0, 0},
                                           DrawCase{"ZeroWeightsAreSkipped", {0, 0, 1}, 0.01f, 2}),
                         [](const auto& test) { return std::string(test.param.name); });

// The first fill comes with the second of BoardReady and Gameplay since the last GameOver.
struct FirstFillCase {
  const char* name;
  std::vector<std::string> events;  // "Ready", "Gameplay", "GameOver"
  bool filled;
};

class FirstFill : public GemsSpawnerTest, public ::testing::WithParamInterface<FirstFillCase> {};

// Plays the named events in order. In {"Gameplay", "GameOver", "Ready"} the GameOver cancels the
// earlier Gameplay, so Ready is again the first of the pair and the board stays empty.
TEST_P(FirstFill, WhicheverComesSecondFillsAtOnceWithNoFall) {
  for (const std::string& e : GetParam().events) {
    if (e == "Ready") {
      BuildGeneratedBoard();
      h.Step();
    } else {
      // Any event name other than "Ready" and "Gameplay" is taken as GameOver.
      GameStateManager::instance->ChangeState(e == "Gameplay" ? GameState::Gameplay : GameState::GameOver);
    }
  }
  ASSERT_TRUE(Game::BoardManager::instance);
  // The generated board has three by three cells, hence 9.
  EXPECT_EQ(Filled(Picture()), GetParam().filled ? 9 : 0);
  EXPECT_TRUE(GemsOnTheirCells()) << "placed on their cells at once";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstFill,
    ::testing::Values(FirstFillCase{"ReadyThenGameplay", {"Ready", "Gameplay"}, true},
                      FirstFillCase{"GameplayThenReady", {"Gameplay", "Ready"}, true},
                      FirstFillCase{"ReadyOnly", {"Ready"}, false},
                      FirstFillCase{"GameOverClearsGameplay", {"Gameplay", "GameOver", "Ready"}, false},
                      FirstFillCase{"GameOverClearsReady", {"Ready", "GameOver", "Gameplay"}, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(GemsSpawnerTest, EnteringGameplayAgainFillsOnlyTheCellsLeftEmpty) {
  BuildAuthoredBoard({"A_", "__"});
  h.Step();
  GameStateManager::instance->ChangeState(GameState::Gameplay);
  Game::Gem* kept = GemAt(0, 1);
  ASSERT_EQ(Filled(Picture()), 4);
  EXPECT_EQ(GemAt(0, 1), kept) << "the pre-placed gem stays";
  Game::Gem* before = GemAt(1, 0);
  // Empties one cell, then enters Gameplay from Gameplay. The fill relies on the repeated state
  // being announced, and the gem at (1, 0) must be the same object afterwards, not a new one.
  Cell(1, 1)->SetContent(nullptr);
  GameStateManager::instance->ChangeState(GameState::Gameplay);
  EXPECT_EQ(Filled(Picture()), 4);
  EXPECT_EQ(GemAt(1, 0), before);
}

// The wait is a fixed time and not tied to gems actually moving, so a full board takes the same 48
// frames as an empty one.
TEST_F(GemsSpawnerTest, TheRefillStepWaitsBothFallsEvenOnAFullBoardThenHandsOnToPlayerAttack) {
  BuildGeneratedBoard();
  h.Step();
  StartFight();
  ASSERT_EQ(Filled(Picture()), 9);
  TurnQueue::instance->NextStep();  // ScoreCalculation: nobody scores here
  TurnQueue::instance->NextStep();  // GemsRefill
  ASSERT_EQ(TurnQueue::instance->CurrentStep(), TurnStep::GemsRefill);
  // One frame short of the total, so the step must still be running; the next frame ends it.
  h.Step(47, kFrame);  // gemFallDownTime 0.25 s + gemSpawnFallDownTime 0.5 s = 48 frames
  EXPECT_EQ(TurnQueue::instance->CurrentStep(), TurnStep::GemsRefill);
  h.Step(1, kFrame);
  EXPECT_EQ(TurnQueue::instance->CurrentStep(), TurnStep::PlayerAttack);
}

TEST_F(GemsSpawnerTest, TheRefillStepLetsGemsFallThenFillsTheGaps) {
  BuildGeneratedBoard();
  h.Step();
  StartFight();
  Game::Gem* top = GemAt(1, 2);
  // With the two lower cells of column 1 empty, the gem in row 2 has to fall to row 0.
  Cell(1, 0)->SetContent(nullptr);  // as the scoring empties cells
  Cell(1, 1)->SetContent(nullptr);
  TurnQueue::instance->NextStep();
  TurnQueue::instance->NextStep();
  // No frame has run since the step was announced, so gravity must have changed the cells within
  // NextStep itself.
  EXPECT_EQ(GemAt(1, 0), top) << "gravity runs inside the announcement";
  EXPECT_EQ(Cell(1, 2)->GetState(), Game::CellState::Empty);
  // The 16 frames are the 0.25 s of gravity, after which the gaps are filled; the 32 below are the
  // 0.5 s the new gems need to land. Together they make the 48 frames of the step.
  h.Step(16, kFrame);
  EXPECT_EQ(Filled(Picture()), 9) << "the refill follows gemFallDownTime";
  h.Step(32, kFrame);
  EXPECT_TRUE(GemsOnTheirCells());
  EXPECT_EQ(TurnQueue::instance->CurrentStep(), TurnStep::PlayerAttack);
}

// Derives from the board world directly, because the other fixture builds its managers with the
// default gem config.
class EmptyGemList : public BoardTest::World {
 protected:
  EmptyGemList() { BuildManagers("BoardTestNoGems"); }
};

TEST_F(EmptyGemList, LogsAnErrorAndFillsNothing) {
  // Two different messages are expected: this one from filling the board, the next one from the
  // direct draw at the end.
  h.ExpectLog(engine::LogLevel::Error,
              "GemsSpawner on 'Gems': GemsConfig 'BoardTestNoGems' lists no gems; the board is not filled");
  h.ExpectLog(engine::LogLevel::Error,
              "GemsSpawner on 'Gems': GemsConfig 'BoardTestNoGems' lists no gems to draw from");
  BuildGeneratedBoard();
  h.Step();
  GameStateManager::instance->ChangeState(GameState::Gameplay);
  EXPECT_EQ(Picture(), (Rows{"___", "___", "___"}));
  // Counted before the direct draw adds its own message. One error for nine empty cells shows that
  // the fill gives up as a whole and does not try cell by cell.
  EXPECT_EQ(h.errors("lists no gems"), 1) << h.LogText();
  EXPECT_EQ(GemsSpawner::instance->GetRandomGem(0.5f), nullptr);
}

}  // namespace
