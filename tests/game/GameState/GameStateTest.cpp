/*
 * Pins down how state and result changes are announced and who reacts to them. Each test builds a
 * fresh GameStateManager, then attaches recording listeners to its two static events, so those
 * events are the path from a change to a test's record. Changes arrive by direct call, by the
 * GameLoaded event or by a button click. The view tests build objects from JSON and read
 * activeSelf after a change. Order matters throughout: a listener attached late misses what was
 * announced before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/data/EnumNames.h"
#include "engine/ui/Button.h"
#include "game/Boot/Managers/GameLoader.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/GameState/Views/EnableOnGameState.h"
#include "tests/CaseName.h"
#include "tests/game/GameTest.h"

namespace {

using Game::GameResult;
using Game::GameState;
using Game::GameStateManager;
using StatePair = std::pair<GameState, GameState>;

// The name lookup is dereferenced without a check, so a state passed here must have an entry in
// the enum's name table.
std::string Name(GameState s) { return *engine::EnumTraits<GameState>::Names().NameOf(static_cast<int>(s)); }

class GameStateTest : public GameTest::Fixture {
 protected:
  // The manager exists before any test body runs, so a test that attaches its listeners first
  // still sees the very first change, which starts from None.
  GameStateTest() {
    manager = BuildComponent<GameStateManager>(R"({"name": "State", "components": [{"type": "GameStateManager"}]})");
  }
  GameStateManager* manager = nullptr;
};

TEST_F(GameStateTest, EveryChangeIsAnnouncedWithTheNewAndPreviousStateEvenWhenUnchanged) {
  std::vector<StatePair> states;
  std::vector<GameResult> results;
  engine::testing::Listen<GameState, GameState> s(GameStateManager::GameStateChanged,
                                                  [&](GameState n, GameState p) { states.emplace_back(n, p); });
  engine::testing::Listen<GameResult> r(GameStateManager::GameResultChanged,
                                        [&](GameResult g) { results.push_back(g); });

  manager->ChangeState(GameState::MainMenu);
  // Setting the same state again must still raise the event, now with MainMenu as both the new and
  // the previous state. Dropping repeats as an optimisation would break this and the result check
  // below.
  manager->ChangeState(GameState::MainMenu);
  manager->ChangeState(GameState::Gameplay);
  manager->ChangeGameResult(GameResult::Failure);
  manager->ChangeGameResult(GameResult::Failure);

  EXPECT_EQ(states, (std::vector<StatePair>{{GameState::MainMenu, GameState::None},
                                            {GameState::MainMenu, GameState::MainMenu},
                                            {GameState::Gameplay, GameState::MainMenu}}));
  EXPECT_EQ(results, (std::vector<GameResult>{GameResult::Failure, GameResult::Failure}));
  EXPECT_EQ(manager->currentGameState(), GameState::Gameplay);
  // The previous state is the one before the last call, MainMenu, not the None that the sequence
  // began with.
  EXPECT_EQ(manager->previousGameState(), GameState::MainMenu);
  EXPECT_EQ(manager->currentGameResult(), GameResult::Failure);
}

// A nested change runs its whole pass before the outer one goes on. ChangeState(Gameplay) reaches
// the first listener, which calls ChangeState(GameOver); both listeners hear GameOver, and then
// the outer pass resumes and gives the second listener Gameplay<-None. So the last state a
// listener hears can be older than the manager's current state.
TEST_F(GameStateTest, AChangeFromInsideAHandlerIsHeardBeforeTheOuterPassReachesLaterListeners) {
  std::vector<std::string> heard;
  engine::testing::Listen<GameState, GameState> first(GameStateManager::GameStateChanged, [&](GameState n, GameState) {
    heard.push_back("first:" + Name(n));
    // The condition ends the recursion: the nested pass brings GameOver, which does not trigger
    // another change.
    if (n == GameState::Gameplay) manager->ChangeState(GameState::GameOver);
  });
  engine::testing::Listen<GameState, GameState> second(
      GameStateManager::GameStateChanged,
      [&](GameState n, GameState p) { heard.push_back("second:" + Name(n) + "<-" + Name(p)); });
  manager->ChangeState(GameState::Gameplay);
  EXPECT_EQ(heard, (std::vector<std::string>{"first:Gameplay", "first:GameOver", "second:GameOver<-Gameplay",
                                             "second:Gameplay<-None"}));
  EXPECT_EQ(manager->currentGameState(), GameState::GameOver);
}

TEST_F(GameStateTest, GameLoadedEntersMainMenuAndThenSetsResultNone) {
  // Set before the listeners exist, so it is not recorded, and it makes the later None a real
  // change from Success.
  manager->ChangeGameResult(GameResult::Success);
  std::vector<std::string> order;
  engine::testing::Listen<GameState, GameState> s(GameStateManager::GameStateChanged,
                                                  [&](GameState n, GameState) { order.push_back(Name(n)); });
  engine::testing::Listen<GameResult> r(GameStateManager::GameResultChanged, [&](GameResult g) {
    order.push_back(g == GameResult::None ? "result None" : "other result");
  });
  // Both listeners write into one vector, which is what lets the test compare the order across two
  // separate events.
  Game::GameLoader::GameLoaded.Raise();
  EXPECT_EQ(order, (std::vector<std::string>{"MainMenu", "result None"}));
  EXPECT_EQ(manager->currentGameResult(), GameResult::None);
}

TEST_F(GameStateTest, ADestroyedManagerStopsHearingGameLoaded) {
  engine::Object::Destroy(manager->gameObject());
  // The frame lets the destruction be carried out before the event is raised.
  h.Step();
  int changes = 0;
  engine::testing::Listen<GameState, GameState> s(GameStateManager::GameStateChanged,
                                                  [&](GameState, GameState) { ++changes; });
  Game::GameLoader::GameLoaded.Raise();
  EXPECT_EQ(changes, 0);
  // Goes further than the count above: the event holds no listener at all, so nothing is left that
  // could call into the destroyed manager.
  EXPECT_TRUE(Game::GameLoader::GameLoaded.empty());
}

// A listener on the state event that reads the result still sees the old one, because the state is
// announced first and the result follows.
TEST_F(GameStateTest, ChangeGameStateButtonSetsItsStateThenItsResult) {
  std::vector<std::string> order;
  engine::testing::Listen<GameState, GameState> s(GameStateManager::GameStateChanged,
                                                  [&](GameState n, GameState) { order.push_back(Name(n)); });
  engine::testing::Listen<GameResult> r(GameStateManager::GameResultChanged, [&](GameResult g) {
    order.push_back(g == GameResult::Failure ? "result Failure" : "other result");
  });
  // Both components sit on one object, and the fields name the enum values as text. Raising
  // onClick directly stands for the click, so no pointer input or layout is needed.
  auto* button = BuildComponent<engine::Button>(R"({"name": "Restart", "components": [{"type": "Button"},
      {"type": "ChangeGameStateButton", "fields": {"_gameState": "GameOver", "_gameResult": "Failure"}}]})");
  button->onClick.Raise();
  EXPECT_EQ(order, (std::vector<std::string>{"GameOver", "result Failure"}));
}

struct StateViewCase {
  GameState state;
  bool active;
};

// Joins the fixture with a parameter, so each row of the table gets its own manager and view.
class EnableOnGameStateTable : public GameStateTest, public ::testing::WithParamInterface<StateViewCase> {};

// The view is built while the state is still None, which it does not list, so the MainMenu and
// GameOver rows need it to react while inactive. The None row sets the state it already has.
TEST_P(EnableOnGameStateTable, IsActiveExactlyInItsListedStates) {
  engine::GameObject* view = Build(
      R"({"name": "View", "components": [{"type": "EnableOnGameState", "fields": {"states": ["MainMenu", "GameOver"]}}]})");
  manager->ChangeState(GetParam().state);
  EXPECT_EQ(view->activeSelf(), GetParam().active);
}

INSTANTIATE_TEST_SUITE_P(States, EnableOnGameStateTable,
                         ::testing::Values(StateViewCase{GameState::MainMenu, true},
                                           StateViewCase{GameState::GameOver, true},
                                           StateViewCase{GameState::Gameplay, false},
                                           StateViewCase{GameState::None, false}),
                         [](const auto& test) { return testnames::EnumName(test.param.state); });

TEST_F(GameStateTest, EnableOnGameStateAppliesTheCurrentStateAtCreationAndListensWhileInactive) {
  manager->ChangeState(GameState::Gameplay);
  engine::GameObject* view =
      Build(R"({"name": "View", "components": [{"type": "EnableOnGameState", "fields": {"states": ["MainMenu"]}}]})");
  EXPECT_FALSE(view->activeSelf());
  // The view is inactive at this point, so its subscription must not depend on being enabled;
  // otherwise it could never switch itself back on.
  manager->ChangeState(GameState::MainMenu);
  EXPECT_TRUE(view->activeSelf());
}

TEST_F(GameStateTest, EnableOnGameResultWaitsForTheNextResultAndListensWhileInactive) {
  manager->ChangeGameResult(GameResult::Failure);
  engine::GameObject* view =
      Build(R"({"name": "Won", "components": [{"type": "EnableOnGameResult", "fields": {"gameResult": "Success"}}]})");
  EXPECT_TRUE(view->activeSelf());  // the current result is not applied at creation
  // The same Failure is set once more and now hides the view. This works because a repeated result
  // is announced again; the view itself ignored the value that was current when it was built.
  manager->ChangeGameResult(GameResult::Failure);
  EXPECT_FALSE(view->activeSelf());
  manager->ChangeGameResult(GameResult::Success);
  EXPECT_TRUE(view->activeSelf());
}

}  // namespace
