/*
 * Tests how a BoardManager turns authored objects into a grid: sizing from cell positions,
 * rounding cells and gems to places, holes, the default board, the centre point and followers.
 * Creation fills the grid and warns about cells that don't fit; the first frame afterwards places
 * the authored gems and raises BoardReady, so several tests look at the board before and after
 * h.Step(). Boards come from CellsAt, which takes free positions, or from rows of characters with
 * the top row written first, a form that Picture gives back for comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"
#include "engine/data/ReadContext.h"
#include "game/Board/BoardGrid.h"
#include "game/Board/Config/BoardConfig.h"
#include "game/Board/Views/BoardFollower.h"
#include "game/Gems/Views/Gem.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"
#include "tests/game/Board/BoardWorld.h"

namespace {

using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using Game::BoardCell;
using Game::BoardManager;
using Game::CellState;

// The walk every whole-board loop takes; an empty grid (either length 0) has no positions.
TEST(BoardGridTest, PositionsRunColumnByColumnEachFromTheBottomRow) {
  struct Case {
    int width, height;
    std::vector<Vector2Int> walk;
  };
  const Case cases[] = {
      {2, 3, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}},
      {3, 1, {{0, 0}, {1, 0}, {2, 0}}},
      {1, 1, {{0, 0}}},
      {0, 3, {}},
      {3, 0, {}},
      {-2, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    std::vector<Vector2Int> walk;
    for (const Vector2Int at : Game::BoardGrid(c.width, c.height).Positions()) walk.push_back(at);
    EXPECT_EQ(walk, c.walk);
  }
}

class BoardManagerTest : public BoardTest::World {
 protected:
  // The managers are built in the constructor, so they are there before a test makes its board.
  BoardManagerTest() { BuildManagers(); }
};

// A board at `boardAt` with authored cells at arbitrary local positions, named "c0", "c1", ...
std::string CellsAt(const std::vector<Vector2>& positions, Vector3 boardAt = {}) {
  std::string children;
  for (size_t i = 0; i < positions.size(); ++i) {
    // Each cell gets its own id, v0, v1 and so on, so that its _view field points to its own child
    // and not to a neighbour's.
    const std::string id = "v" + std::to_string(i);
    // The comma goes in front of each cell but the first, which keeps the JSON list valid.
    // std::to_string writes six decimals, so 6.6f becomes 6.600000 and the tie at 2.5 stays exact.
    children += (i ? "," : "") + std::string(R"({"name": "c)") + std::to_string(i) + R"(", "position": [)" +
                std::to_string(positions[i].x) + ", " + std::to_string(positions[i].y) +
                R"(, 0], "components": [{"type": "BoardCell", "fields": {"_view": {"object": ")" + id +
                R"("}}}], "children": [{"name": "View", "id": ")" + id + R"("}]})";
  }
  return R"({"name": "Board", "position": [)" + std::to_string(boardAt.x) + ", " + std::to_string(boardAt.y) + ", " +
         std::to_string(boardAt.z) +
         R"(], "components": [{"type": "BoardManager", "fields": {"_boardConfig": "BoardTestConfig"}}],
    "children": [)" +
         children + "]}";
}

// Authored positions with the grid they should give. The entries of placedAt follow the order of
// positions, so both lists have the same length.
struct SizingCase {
  const char* name;
  std::vector<Vector2> positions;
  Vector2Int size;
  std::vector<Vector2Int> placedAt;  // per cell; (-1, -1) when it is left out of the grid
  int holes;                         // grid positions without a cell
};

class BoardSizing : public BoardManagerTest, public ::testing::WithParamInterface<SizingCase> {};

TEST_P(BoardSizing, TheGridIsSizedByTruncationAndFilledByRoundingTiesToEven) {
  // The warnings of all cases are announced in each run; the counts at the end of the test decide
  // which of them this case must produce.
  h.ExpectLog(
      engine::LogLevel::Warning,
      "BoardManager on 'Board': cell 'c7' at (6.6, 0) rounds to (7, 0), outside the 7 x 1 grid; left out of the board");
  h.ExpectLog(engine::LogLevel::Warning,
              "BoardManager on 'Board': 1 grid position(s) have no authored cell and are holes: (3, 0)");
  h.ExpectLog(engine::LogLevel::Warning,
              "BoardManager on 'Board': cell 'c1' at (-0.7, 0) rounds to (-1, 0), outside the 1 x 1 grid; left out of "
              "the board");
  h.ExpectLog(engine::LogLevel::Warning,
              "BoardManager on 'Board': cell 'c1' at (30000, 0) rounds to (30000, 0), outside the 20 x 1 grid; left "
              "out of the board");
  h.ExpectLog(engine::LogLevel::Warning,
              "BoardManager on 'Board': 19 grid position(s) have no authored cell and are holes: (1, 0), (2, 0), (3, "
              "0), (4, 0), (5, 0), (6, 0), (7, 0), (8, 0), (9, 0), (10, 0), (11, 0), (12, 0), (13, 0), (");
  const SizingCase& c = GetParam();
  BoardManager* manager = BuildComponent<BoardManager>(CellsAt(c.positions));
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->board.width(), c.size.x);
  EXPECT_EQ(manager->board.height(), c.size.y);
  // Relies on the children coming back in authored order, which lets index i stand for the same
  // cell here and in placedAt.
  std::vector<BoardCell*> cells = manager->GetComponentsInChildren<BoardCell>(true);
  ASSERT_EQ(cells.size(), c.placedAt.size());
  int dropped = 0;
  for (size_t i = 0; i < cells.size(); ++i) {
    const Vector2Int at = c.placedAt[i];
    // A negative column marks a cell that was left out. It is searched for in the whole grid,
    // since it must not have landed at some other place either.
    if (at.x < 0) {
      ++dropped;
      for (int x = 0; x < c.size.x; ++x)
        for (int y = 0; y < c.size.y; ++y) EXPECT_NE(manager->board(x, y), cells[i]) << "cell " << i;
      EXPECT_EQ(cells[i]->GetState(), CellState::Empty) << "a left-out cell keeps its state";
      continue;
    }
    EXPECT_EQ(manager->board(at.x, at.y), cells[i]) << "cell " << i;
    // The cell has to know its own place as well: the grid entry and boardID must agree.
    EXPECT_EQ(cells[i]->boardID, at) << "cell " << i;
  }
  // Each left-out cell gets a warning of its own.
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning, "left out of the board"), dropped) << h.LogText();
  // Holes share a single warning however many there are, so the field matters here just as zero or
  // more than zero.
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning, "have no authored cell"), c.holes > 0 ? 1 : 0) << h.LogText();
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

// Runs column by column from the bottom row, the same order as RectangleIds, so that position i
// and id i belong together. If one loop order changes, the other must follow.
std::vector<Vector2> Rectangle(int w, int hgt) {
  std::vector<Vector2> out;
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < hgt; ++y) out.push_back({static_cast<float>(x), static_cast<float>(y)});
  return out;
}
std::vector<Vector2Int> RectangleIds(int w, int hgt) {
  std::vector<Vector2Int> out;
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < hgt; ++y) out.push_back({x, y});
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoardSizing,
    ::testing::Values(
        SizingCase{"SevenBySix", Rectangle(7, 6), {7, 6}, RectangleIds(7, 6), 0},
        // 6.6 + 1 truncates to a width of 7, but 6.6 rounds to column 7: outside.
        SizingCase{"CellAt6_6IsLeftOut",
                   {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {6.6f, 0}},
                   {7, 1},
                   {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {-1, -1}},
                   0},
        // Ties go to the even column: 2.5 -> 2, 3.5 -> 4; column 3 stays without a cell.
        SizingCase{"TiesToEven",
                   {{0, 0}, {1, 0}, {2.5f, 0}, {3.5f, 0}, {5, 0}},
                   {6, 1},
                   {{0, 0}, {1, 0}, {2, 0}, {4, 0}, {5, 0}},
                   1},
        SizingCase{"NegativeIsLeftOut", {{0, 0}, {-0.7f, 0}}, {1, 1}, {{0, 0}, {-1, -1}}, 0},
        // A cell far out does not make a grid that size: the grid stops at the largest board.
        SizingCase{
            "FarCellIsLeftOut", {{0, 0}, {30000, 0}}, {Game::BoardConfig::kMaxBoardSide, 1}, {{0, 0}, {-1, -1}}, 1}),
    [](const auto& test) { return std::string(test.param.name); });

// A board size as it would stand in the config, and whether loading should accept it. Each side is
// judged by itself: 2 x 1 and 2147483647 x 2 fail although one side is fine.
struct ConfigSizeCase {
  const char* name;
  Vector2Int size;
  bool playable;
};

class BoardConfigSize : public BoardManagerTest, public ::testing::WithParamInterface<ConfigSizeCase> {};

// A board size no fight can be played on (no link, or no memory for it) is a located load error
// and the default size stays.
TEST_P(BoardConfigSize, IsCheckedAtLoad) {
  // One entry for each refused size, announced in each run; a single run logs at most one of them.
  h.ExpectLog(engine::LogLevel::Error,
              "assets/board/Board.json: /defaultBoardSize: a board of 0 x 0 cells can't be played: each side must be 2 "
              "to 20 cells");
  h.ExpectLog(engine::LogLevel::Error,
              "assets/board/Board.json: /defaultBoardSize: a board of 1 x 1 cells can't be played: each side must be 2 "
              "to 20 cells");
  h.ExpectLog(engine::LogLevel::Error,
              "assets/board/Board.json: /defaultBoardSize: a board of 2 x 1 cells can't be played: each side must be 2 "
              "to 20 cells");
  h.ExpectLog(engine::LogLevel::Error,
              "assets/board/Board.json: /defaultBoardSize: a board of -3 x 4 cells can't be played: each side must be "
              "2 to 20 cells");
  h.ExpectLog(engine::LogLevel::Error,
              "assets/board/Board.json: /defaultBoardSize: a board of 30000 x 30000 cells can't be played: each side "
              "must be 2 to 20 cells");
  h.ExpectLog(engine::LogLevel::Error,
              "assets/board/Board.json: /defaultBoardSize: a board of 2147483647 x 2 cells can't be played: each side "
              "must be 2 to 20 cells");
  Game::BoardConfig config;
  // The path is just the location text for messages. The JSON is made in memory below, so no file
  // is read here.
  engine::ReadContext context("assets/board/Board.json");
  engine::FieldList::Of<Game::BoardConfig>().Read(
      &config, engine::Json{{"defaultBoardSize", {GetParam().size.x, GetParam().size.y}}}, context);
  const Vector2Int size = GetParam().size;
  // An accepted size must be stored without an error. The checks after this block are for refused
  // sizes.
  if (GetParam().playable) {
    EXPECT_EQ(h.errors(), 0) << h.LogText();
    EXPECT_EQ(config.defaultBoardSize, size);
    return;
  }
  ASSERT_EQ(h.errors(), 1) << h.LogText();
  // rfind with position 0 tests whether the text starts with this prefix, that is, whether the
  // error names the file and the field.
  EXPECT_EQ(h.log().back().text.rfind("assets/board/Board.json: /defaultBoardSize: a board of ", 0), 0u)
      << h.log().back().text;
  EXPECT_NE(h.log().back().text.find("each side must be 2 to 20 cells"), std::string::npos);
  // 7 x 6 is the size a new BoardConfig starts with; a refused value must not overwrite it, not
  // even with its valid side.
  EXPECT_EQ(config.defaultBoardSize, (Vector2Int{7, 6}));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, BoardConfigSize,
    ::testing::Values(ConfigSizeCase{"Empty", {0, 0}, false}, ConfigSizeCase{"One", {1, 1}, false},
                      ConfigSizeCase{"TwoByOne", {2, 1}, false}, ConfigSizeCase{"Negative", {-3, 4}, false},
                      ConfigSizeCase{"Huge", {30000, 30000}, false}, ConfigSizeCase{"IntMax", {2147483647, 2}, false},
                      ConfigSizeCase{"Smallest", {2, 2}, true}, ConfigSizeCase{"Largest", {20, 20}, true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(BoardManagerTest, ALaterCellAtTheSameRoundedPlaceTakesIt) {
  // 0.2 and 0.1 both round to 0, so the two cells claim (0, 0). The width is 0.2 + 1 cut to 1, so
  // the shifted cell doesn't widen the grid.
  BoardManager* manager = BuildComponent<BoardManager>(CellsAt({{0, 0}, {0.2f, 0.1f}}));
  EXPECT_EQ(manager->board(0, 0)->name(), "c1");
  EXPECT_EQ(manager->board.width(), 1);
}

TEST_F(BoardManagerTest, GridPositionsWithoutACellAreHolesReportedOnceAtLoad) {
  h.ExpectLog(engine::LogLevel::Warning,
              "BoardManager on 'Board': 4 grid position(s) have no authored cell and are holes: (0, 1), (1, 1), (1, "
              "2), (2, 1)");
  // The top row comes first, so the dot in "_._" is (1, 2) and the three dots below it are row 1.
  // The x at (2, 0) is an authored cell in the hole state, which is why the warning names four
  // places and not five.
  BuildAuthoredBoard({"_._", "...", "A_x"});
  EXPECT_EQ(board().StateAt(1, 2), CellState::None);
  EXPECT_EQ(board().StateAt(0, 1), CellState::None);
  // A place without an authored cell holds a null pointer, although StateAt reports it as None
  // like an authored hole. Code that takes a cell from the grid has to allow for that.
  EXPECT_EQ(Cell(1, 1), nullptr);
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning,
                       "4 grid position(s) have no authored cell and are holes: "
                       "(0, 1), (1, 1), (1, 2), (2, 1)"),
            1)
      << h.LogText();
  h.Step();  // the first frame places the gem: nothing else is reported
  EXPECT_EQ(Picture(), (BoardTest::Rows{"_._", "...", "A_x"}));
  // Counts warnings of whatever text, so a second report during the first frame would fail here.
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning), 1) << h.LogText();
}

TEST_F(BoardManagerTest, WithoutAuthoredCellsTheDefaultRectangleIsTakenFromThePool) {
  // The board has no children, so its size comes from BoardTestConfig, which gives 3 x 3.
  BoardManager* manager = BuildComponent<BoardManager>(
      R"({"name": "Board", "position": [2, -1, 0],
          "components": [{"type": "BoardManager", "fields": {"_boardConfig": "BoardTestConfig"}}]})");
  ASSERT_EQ(manager->board.width(), 3);
  ASSERT_EQ(manager->board.height(), 3);
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      BoardCell* cell = manager->board(x, y);
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->GetState(), CellState::Empty);
      EXPECT_EQ(cell->boardID, (Vector2Int{x, y}));
      // Cells are placed relative to the board at (2, -1): cell (1, 2) stands at (3, 1, 0) in the
      // world.
      EXPECT_EQ(cell->transform()->position(), (Vector3{2.0f + x, -1.0f + y, 0}));
      EXPECT_EQ(cell->transform()->parent(), manager->transform());
      EXPECT_TRUE(cell->transform()->GetChild(0)->gameObject()->activeSelf()) << "the view shows";
    }
  }
  // The board is ready with no h.Step() in this test: the status doesn't wait for the frame on
  // which BoardReady is raised.
  EXPECT_EQ(manager->GetStatus(), Game::Status::Ready);
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning), 0) << h.LogText();
}

// A board size and the world point that should be its centre.
struct CenterCase {
  const char* name;
  int w, hgt;
  Vector3 expected;  // for a board at (10, 20, 5)
};

class BoardCenter : public BoardManagerTest, public ::testing::WithParamInterface<CenterCase> {};

TEST_P(BoardCenter, TheMiddleCellLessHalfACellOnEvenSides) {
  const CenterCase& c = GetParam();
  // For 7 x 6 the middle column is 7 / 2 = 3, giving x = 10 + 3 = 13. The even height gives 6 / 2
  // - 0.5 = 2.5, so y = 22.5. The board's own z of 5 isn't carried over: the expected z is 0.
  BoardManager* manager = BuildComponent<BoardManager>(CellsAt(Rectangle(c.w, c.hgt), {10, 20, 5}));
  EXPECT_EQ(manager->GetCenterOfTheBoard(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoardCenter,
                         ::testing::Values(CenterCase{"SevenBySix", 7, 6, {13, 22.5f, 0}},
                                           CenterCase{"EightByEight", 8, 8, {13.5f, 23.5f, 0}},
                                           CenterCase{"ThreeByThree", 3, 3, {11, 21, 0}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(BoardManagerTest, PrePlacedGemsFillTheirCellsAtTheFirstFrameThenBoardReadyIsRaised) {
  std::vector<BoardTest::Rows> atReady;
  // Listening starts before the board is built, and the picture is taken inside the callback. This
  // proves that the gems are already in their cells when the event is raised.
  engine::testing::Listen<> ready(BoardManager::BoardReady, [&] { atReady.push_back(Picture()); });
  std::string json = BoardTest::AuthoredBoardJson({"B_", "_A"});
  // The gem sits a little off its cell; it goes to the rounded cell and does not move.
  const std::string authored = R"("template": "BoardTestGemB", "position": [0, 1, 0])";
  // The search text must match what AuthoredBoardJson writes for this gem, character for
  // character. If it isn't found, find returns npos and replace throws, so a change of that format
  // shows up here.
  json.replace(json.find(authored), authored.size(), R"("template": "BoardTestGemB", "position": [0.3, 0.8, 0])");
  BoardManager* manager = BuildComponent<BoardManager>(json);
  EXPECT_EQ(Picture(), (BoardTest::Rows{"__", "__"})) << "gems are placed at the first frame, not at creation";
  EXPECT_TRUE(atReady.empty());
  h.Step();
  ASSERT_EQ(atReady.size(), 1u);
  EXPECT_EQ(atReady[0], (BoardTest::Rows{"B_", "_A"}));
  // The gem counts as being in cell (0, 1), since 0.3 rounds to 0 and 0.8 to 1, yet its transform
  // keeps the authored offset.
  EXPECT_EQ(GemAt(0, 1)->transform()->localPosition(), (Vector3{0.3f, 0.8f, 0}));
  EXPECT_EQ(GemAt(0, 1)->transform()->parent(), manager->transform());
  // More frames would show a board that raises the event each time instead of once.
  h.Step(3);
  EXPECT_EQ(atReady.size(), 1u) << "raised once";
}

TEST_F(BoardManagerTest, ALevelWhoseTutorialIsDoneDropsItsPrePlacedGems) {
  for (const bool done : {false, true}) {
    SCOPED_TRACE(done ? "tutorial done" : "tutorial not done");
    // The flag is written before the objects are built. Both values are set explicitly, so the
    // second pass doesn't depend on what the first one left in the store.
    Game::DataManager::SetInt(Game::SaveKeys::TutorialKey(0), done ? 1 : 0);
    // The tutorial object is built before the board, so it is already in the scene when the
    // board's first frame decides about the gems.
    engine::GameObject* tutorial = Build(R"({"name": "Tutorial", "components": [{"type": "LevelTutorial"}]})");
    BoardManager* manager = BuildComponent<BoardManager>(BoardTest::AuthoredBoardJson({"B_", "_A"}));
    h.Step();
    EXPECT_EQ(Picture(), done ? (BoardTest::Rows{"__", "__"}) : (BoardTest::Rows{"B_", "_A"}));
    // One more frame before counting: the picture shows that the grid is empty, the count below
    // that the gem objects themselves are gone.
    h.Step();
    EXPECT_EQ(manager->GetComponentsInChildren<Game::Gem>(true).size(), done ? 0u : 2u) << "the lesson's gems are gone";
    // Both objects are removed at the end of a pass, so the next one starts without an old board
    // or tutorial in the scene.
    engine::Object::Destroy(manager->gameObject());
    engine::Object::Destroy(tutorial);
    h.Step();
  }
}

TEST_F(BoardManagerTest, AGemOutsideTheGridOrOnAMissingCellIsSkippedAndTheBoardIsStillReady) {
  h.ExpectLog(engine::LogLevel::Warning,
              "BoardManager on 'Board': 1 grid position(s) have no authored cell and are holes: (1, 1)");
  h.ExpectLog(engine::LogLevel::Warning,
              "BoardManager on 'Board': pre-placed gem 'BoardTestGemB' at (5, 0) has no cell at (5, 0); skipped");
  h.ExpectLog(engine::LogLevel::Warning,
              "BoardManager on 'Board': pre-placed gem 'BoardTestGemC' at (1, 1) has no cell at (1, 1); skipped");
  h.ExpectLog(engine::LogLevel::Warning,
              "BoardManager on 'Board': pre-placed gem 'BoardTestGemA' lies on the hole at (1, 0), which now shows");
  int ready = 0;
  engine::testing::Listen<> l(BoardManager::BoardReady, [&] { ++ready; });
  // The rows give A at (0, 1), no cell at (1, 1), an empty cell at (0, 0) and a hole at (1, 0).
  // The three extra gems then aim at a place outside the grid, at the missing cell and at the
  // hole.
  BuildComponent<BoardManager>(BoardTest::AuthoredBoardJson(
      {"A.", "_x"},
      R"({"template": "BoardTestGemB", "position": [5, 0, 0]}, {"template": "BoardTestGemC", "position": [1, 1, 0]},
                      {"template": "BoardTestGemA", "position": [1, 0, 0]})"));
  h.Step();
  // Bad gems must not hold the board up, since listeners wait for this event.
  EXPECT_EQ(ready, 1);
  // The gem on the hole is placed as authored (the cell shows), with a warning.
  EXPECT_EQ(Picture(), (BoardTest::Rows{"A.", "_A"}));
  EXPECT_TRUE(Cell(1, 0)->transform()->GetChild(0)->gameObject()->activeSelf());
  // Each problem is matched by its own text, so one warning can't stand in for another.
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning, "has no cell at (5, 0); skipped"), 1) << h.LogText();
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning, "has no cell at (1, 1); skipped"), 1) << h.LogText();
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning, "lies on the hole at (1, 0)"), 1) << h.LogText();
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

TEST_F(BoardManagerTest, ACellsViewShowsExactlyWhenItIsNotAHole) {
  // One row with a hole at (0, 0) and an empty cell at (1, 0); the second one lends its missing
  // content further down.
  BuildAuthoredBoard({"x_"});
  BoardCell* cell = Cell(0, 0);
  engine::GameObject* view = cell->transform()->GetChild(0)->gameObject();
  EXPECT_FALSE(view->activeSelf());
  cell->SetState(CellState::Empty);
  EXPECT_TRUE(view->activeSelf());
  // The view is switched on by hand while the cell is inactive, which puts it at odds with the
  // state None. Enabling the cell must hide it again.
  cell->SetState(CellState::None);
  cell->gameObject()->SetActive(false);
  view->SetActive(true);
  cell->gameObject()->SetActive(true);
  EXPECT_FALSE(view->activeSelf()) << "enabling the cell applies its state";
  cell->SetContent(Cell(1, 0)->content());  // none: the hole becomes Empty and shows
  EXPECT_EQ(cell->GetState(), CellState::Empty);
  EXPECT_TRUE(view->activeSelf());
  // Render touches just the view: the state stays Empty while the view is hidden, so the view can
  // differ from the state until something renders it anew.
  cell->Render(false);
  EXPECT_EQ(cell->GetState(), CellState::Empty);
  EXPECT_FALSE(view->activeSelf());
}

TEST_F(BoardManagerTest, AFollowerSitsAtTheOffsetUntilTheBoardIsReadyThenCentresOnItsAxes) {
  auto* follower = BuildComponent<Game::BoardFollower>(R"({"name": "Follower", "position": [7, 8, 9],
      "components": [{"type": "BoardFollower", "fields": {"_targetOffset": [1, 2, 3], "followX": true, "followY": false}}]})");
  h.Step();
  // Without a board the followed axis goes to the offset itself, x = 1. The other axes keep the
  // authored 8 and 9, though the offset has values for them too.
  EXPECT_EQ(follower->transform()->position(), (Vector3{1, 8, 9}));
  Build(CellsAt(Rectangle(4, 3), {10, 0, 0}));
  h.Step(2);
  // The board is 4 wide at x = 10, so its centre is 10 + 2 - 0.5 = 11.5, and the offset of 1 makes
  // 12.5. y isn't followed and stays 8.
  EXPECT_EQ(follower->transform()->position(), (Vector3{10 + 2 - 0.5f + 1, 8, 9}));

  // Enabled while a board exists: centred at once.
  auto* late = BuildComponent<Game::BoardFollower>(R"({"name": "Late",
      "components": [{"type": "BoardFollower", "fields": {"followX": true, "followY": true}}]})");
  h.Step();
  // BoardReady has already been raised for this board, so a late follower can't wait for it and
  // has to ask the board that exists. No offset is set: x is 11.5, and y is 1, the middle row of
  // three.
  EXPECT_EQ(late->transform()->position(), (Vector3{11.5f, 1, 0}));
}

}  // namespace
