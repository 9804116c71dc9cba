/*
 * Checks how game state, game mode and the arena flag influence each other through static events.
 * Entering Gameplay makes the mode manager switch to Story unless the arena flag is on, and the
 * switch happens inside the state notification. The fixture builds the managers in its
 * constructor, so the mode manager joins the state event ahead of listeners created in a test
 * body, and several expectations depend on that order. Other tests cover missing or disabled
 * managers, listeners that leave during a raise, and the UI group tied to a mode.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "tests/game/GameTest.h"

namespace {

using Game::ArenaModeManager;
using Game::GameMode;
using Game::GameModeManager;
using Game::GameState;
using Game::GameStateManager;

// The three managers share one object without any menu or canvas, so each mode change here runs
// without a UI.
constexpr const char* kManagers = R"({"name": "Managers", "components": [
  {"type": "GameStateManager"}, {"type": "GameModeManager"}, {"type": "ArenaModeManager"}]})";

class GameModeTest : public GameTest::Fixture {
 protected:
  GameModeTest() { Build(kManagers); }
  GameStateManager& state() { return *GameStateManager::instance; }
  GameModeManager& mode() { return *GameModeManager::instance; }
  ArenaModeManager& arena() { return *ArenaModeManager::instance; }
};

TEST_F(GameModeTest, EnteringGameplaySetsStoryFromInsideTheStateNotification) {
  // Starting from Combat makes the later Story a visible result of entering Gameplay.
  mode().ChangeGameMode(GameMode::Combat);
  std::vector<std::string> heard;
  engine::testing::Listen<GameState, GameState> s(GameStateManager::GameStateChanged, [&](GameState n, GameState) {
    heard.push_back(n == GameState::Gameplay ? "state Gameplay" : "state other");
  });
  engine::testing::Listen<GameMode> m(GameModeManager::GameModeChanged, [&](GameMode g) {
    heard.push_back(g == GameMode::Story ? "mode Story" : "mode Combat");
  });
  state().ChangeState(GameState::Gameplay);
  // The mode manager joined the state event first, so its nested mode change comes first.
  EXPECT_EQ(heard, (std::vector<std::string>{"mode Story", "state Gameplay"}));
  EXPECT_EQ(mode().currentGameMode(), GameMode::Story);

  heard.clear();
  state().ChangeState(GameState::GameOver);
  // Leaving for GameOver announces the state alone; the mode is not touched.
  EXPECT_EQ(heard, (std::vector<std::string>{"state other"}));
}

TEST_F(GameModeTest, EnteringGameplayWithTheArenaFlagOnLeavesTheMode) {
  mode().ChangeGameMode(GameMode::Combat);
  arena().SetIsArenaMode(true);
  int modeChanges = 0;
  engine::testing::Listen<GameMode> m(GameModeManager::GameModeChanged, [&](GameMode) { ++modeChanges; });
  state().ChangeState(GameState::Gameplay);
  EXPECT_EQ(modeChanges, 0);
  EXPECT_EQ(mode().currentGameMode(), GameMode::Combat);

  arena().SetIsArenaMode(false);
  // The state is already Gameplay, yet setting it again still notifies the mode manager, which now
  // sees the flag off and switches to Story.
  state().ChangeState(GameState::Gameplay);
  EXPECT_EQ(mode().currentGameMode(), GameMode::Story);
}

TEST_F(GameModeTest, EveryModeAndArenaFlagSetIsAnnouncedAlsoWhenUnchanged) {
  std::vector<GameMode> modes;
  std::vector<bool> flags;
  engine::testing::Listen<GameMode> m(GameModeManager::GameModeChanged, [&](GameMode g) { modes.push_back(g); });
  engine::testing::Listen<bool> a(ArenaModeManager::ArenaModeChanged, [&](bool on) { flags.push_back(on); });
  EXPECT_FALSE(arena().IsArenaMode());
  mode().ChangeGameMode(GameMode::Story);
  mode().ChangeGameMode(GameMode::Story);
  arena().SetIsArenaMode(false);
  arena().SetIsArenaMode(true);
  arena().SetIsArenaMode(true);
  EXPECT_EQ(modes, (std::vector<GameMode>{GameMode::Story, GameMode::Story}));
  // Three sets give three entries: the first false equals the starting value, and the second true
  // repeats the one before it.
  EXPECT_EQ(flags, (std::vector<bool>{false, true, true}));
  EXPECT_TRUE(arena().IsArenaMode());
}

// The mode machine runs in worlds without a UI (a fight on its own): the panel step is skipped quietly.
TEST_F(GameModeTest, WithoutAMenuAModeChangeSkipsTheAdventurePanelSilently) {
  for (GameMode m : {GameMode::Story, GameMode::Combat}) mode().ChangeGameMode(m);
  EXPECT_EQ(mode().currentGameMode(), GameMode::Combat);
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning), 0) << h.LogText();
}

TEST_F(GameModeTest, WithoutAnArenaManagerEnteringGameplayFailsWithAMissingReference) {
  // Destroying the component and stepping leaves the mode manager with a dead reference. It has to
  // ask for the arena flag on entering Gameplay, so the error reaches the caller of ChangeState;
  // no flag value is assumed.
  engine::Object::Destroy(ArenaModeManager::instance.get());
  h.Step();
  EXPECT_THROW(state().ChangeState(GameState::Gameplay), engine::MissingReference);
}

TEST_F(GameModeTest, ADisabledModeManagerIgnoresGameplay) {
  mode().ChangeGameMode(GameMode::Combat);
  // Disabling takes the manager off the state event, so the mode chosen before stays.
  mode().SetEnabled(false);
  state().ChangeState(GameState::Gameplay);
  EXPECT_EQ(mode().currentGameMode(), GameMode::Combat);
}

TEST_F(GameModeTest, AListenerDestroyedMidRaiseIsSkippedWhileOneThatLeftByDisablingIsStillCalled) {
  // Joined before the views below: destroys one and disables the mode manager mid-raise.
  engine::GameObject* doomed = nullptr;
  // The lambda holds doomed by reference, so it may still be null here; it is assigned before the
  // state change that runs the lambda.
  engine::testing::Listen<GameState, GameState> first(GameStateManager::GameStateChanged, [&](GameState, GameState) {
    engine::Object::Destroy(doomed);
    mode().SetEnabled(false);  // the mode manager leaves the state event here
  });
  // Rejoin the mode manager after `first`, so that it is called after the disabling.
  mode().SetEnabled(false);
  mode().SetEnabled(true);
  // Built last, so it joins the state event last. The calling order is then the lambda, the mode
  // manager and this object.
  doomed =
      Build(R"({"name": "Doomed", "components": [{"type": "EnableOnGameState", "fields": {"states": ["None"]}}]})");
  // It is active now because the current state is None. Entering Gameplay would switch it off, so
  // finding it still active afterwards shows that its listener was not called.
  ASSERT_TRUE(doomed->activeSelf());
  mode().ChangeGameMode(GameMode::Combat);

  state().ChangeState(GameState::Gameplay);
  EXPECT_EQ(mode().currentGameMode(), GameMode::Story);  // called although it left during the raise
  EXPECT_TRUE(doomed->activeSelf());                     // skipped: its object is being destroyed
}

TEST_F(GameModeTest, GameModeUIStaysHiddenWhenEnabledInItsModeUntilTheNextChange) {
  mode().ChangeGameMode(GameMode::Combat);
  // The group is created while its own mode is already current, but it reacts to change events
  // alone and therefore starts transparent and lets clicks through.
  auto* group = BuildComponent<engine::CanvasGroup>(
      R"({"name": "CombatHud", "components": [{"type": "CanvasGroup"}, {"type": "GameModeUI", "fields": {"gameMode": "Combat"}}]})");
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_FALSE(group->blocksRaycasts);
  // The mode does not change here, but setting it is announced all the same, and that is enough to
  // show the group.
  mode().ChangeGameMode(GameMode::Combat);
  EXPECT_EQ(group->alpha, 1.0f);
  EXPECT_TRUE(group->interactable);
  mode().ChangeGameMode(GameMode::Story);
  EXPECT_EQ(group->alpha, 0.0f);

  // The object leaves the mode event when deactivated, so the alpha of 0 from the Story change is
  // kept.
  group->gameObject()->SetActive(false);
  mode().ChangeGameMode(GameMode::Combat);  // not listening while disabled
  EXPECT_EQ(group->alpha, 0.0f);
}

}  // namespace
