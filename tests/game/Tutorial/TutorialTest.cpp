// Level tutorials: steps in order, those that advance at once chained within one call, the waits
// for a tap, a fight and a turn step, completion saved per level, skipping, and the jump from the
// start-up into a level whose tutorial is not done.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/ObjectReader.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Listen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Input/Managers/GemInputController.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/Menu/Views/GamePanel.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Turn/Managers/TurnQueue.h"
#include "game/Tutorial/LevelTutorial.h"
#include "game/Tutorial/TutorialJump.h"
#include "game/Tutorial/TutorialStep.h"
#include "game/Utils/DataManager.h"
#include "tests/e2e/Taps.h"

namespace {

using Game::GameState;
using Game::LevelTutorial;

// A template, not finished data: BuildTutorial puts the step objects where STEPS stands. Target
// starts inactive and sits beside the Steps container, so finding it active shows that the switch
// step has run. The ids "steps" and "target" are what the fields refer to.
const std::string kSteps =
    R"({"name": "Tutorial", "components": [{"type": "LevelTutorial", "fields": {"_tutorialsContainer": {"object": "steps"}}}],
  "children": [{"name": "Steps", "id": "steps", "children": [STEPS]}, {"name": "Target", "id": "target", "active": false}]})";

// Builds a tap step whose backdrop carries the button that Tap presses. The prompt's id is the
// step name plus "Text", so Click("Hello", 0.5f) refers to "HelloText"; give the steps of one
// tutorial different names to keep these ids apart.
std::string Click(const std::string& name, float delay) {
  return R"({"name": ")" + name + R"(", "components": [{"type": "ClickTutorialStep", "fields": {"_clickDelay": )" +
         std::to_string(delay) + R"(, "_clickText": {"component": ")" + name + R"(Text"}}}],
    "children": [{"name": "Backdrop", "components": [{"type": "Image"}, {"type": "Button"}]},
                 {"name": "Prompt", "components": [{"type": "Text", "id": ")" +
         name + R"(Text"}]}]})";
}
// The number goes into the object name as well as the field, so MinGems(0) makes "MinGems0", the
// name that the warning test expects in the log.
std::string MinGems(int n) {
  return R"({"name": "MinGems)" + std::to_string(n) +
         R"(", "components": [{"type": "MinGemsToPickUpTutorialStep", "fields": {"minGems": )" + std::to_string(n) +
         "}}]}";
}
// Refers to the id "target", which kSteps declares, so this step belongs in a tree made by
// BuildTutorial.
const std::string kSwitchOn =
    R"({"name": "Show", "components": [{"type": "SwitchObjectTutorialStep", "fields": {"_enableTarget": true, "_target": {"object": "target"}}}]})";
const std::string kWaitCombat = R"({"name": "WaitCombat", "components": [{"type": "WaitForCombatTutorialStep"}]})";
const std::string kWaitInput =
    R"({"name": "WaitInput", "components": [{"type": "WaitForTurnStepTutorialStep", "fields": {"turnStep": "PlayerInput"}}]})";

// Holds the managers that the steps act on or listen to. SetUp places them before a test builds
// its tutorial, and GoogleTest makes a new fixture object for each test, so no harness is carried
// from one test to the next.
class Tutorials : public ::testing::Test {
 protected:
  void SetUp() override {
    // The content folder is chosen before the managers are built, because the TurnQueue among them
    // names its turn config, "TestTurns".
    h.UseContent(std::string(GQ_TEST_DATA_DIR) + "/game/levels");
    Build(R"({"name": "Managers", "components": [{"type": "GameStateManager"}, {"type": "GameModeManager"},
      {"type": "ArenaModeManager"}, {"type": "TurnQueue", "fields": {"_turnConfig": "TestTurns"}}, {"type": "GemInputController"}]})");
  }

  // Uses EXPECT_NE because a GoogleTest ASSERT cannot be used in a function that returns a value.
  // JSON that does not load fails the test with its own text in the message, and the caller gets
  // null.
  engine::GameObject* Build(std::string_view json) {
    auto tree = engine::LoadObjectTree(json, "tutorial test object");
    EXPECT_NE(tree, nullptr) << json;
    return tree ? engine::GameObject::Place(std::move(tree), nullptr, h.scene()) : nullptr;
  }
  // Joins the steps with commas and puts them in place of the five letters of STEPS. The search is
  // case-sensitive, so the earlier "steps" and "Steps" in the template are passed over. The order
  // of the vector becomes the order of the step indexes.
  LevelTutorial* BuildTutorial(const std::vector<std::string>& steps) {
    std::string json = kSteps, list;
    for (const std::string& s : steps) list += (list.empty() ? "" : ", ") + s;
    json.replace(json.find("STEPS"), 5, list);
    return Build(json)->GetComponent<LevelTutorial>();
  }
  // Raises the click event of the step's button directly, with no pointer input involved, so what
  // a test sees comes from the step's own handling of the click.
  static void Tap(engine::GameObject& step) { step.GetComponentInChildren<engine::Button>()->onClick.Raise(); }
  // The index is the step's place in the list given to BuildTutorial, counted from 0, and must be
  // within that list.
  static engine::GameObject& Step(LevelTutorial& t, int i) { return *t.steps()[i]->gameObject(); }
  static void Enter(GameState s) { Game::GameStateManager::instance->ChangeState(s); }
  static int MinLink() { return Game::GemInputController::instance->minGemsToPickUp; }
  static bool Active(const char* name) { return e2e::FindActive(name) != nullptr; }

  engine::testing::Harness h;
};

// The indexes are 0 minimum of 3, 1 switch, 2 tap, 3 turn step, 4 fight, 5 minimum of 2. Steps 0,
// 1 and 5 finish as soon as they are reached; 2, 3 and 4 wait for something outside.
TEST_F(Tutorials, StepsRunInOrderAndThoseThatAdvanceAtOnceChainIntoTheNextWait) {
  LevelTutorial* t = BuildTutorial({MinGems(3), kSwitchOn, Click("Hello", 0.5f), kWaitInput, kWaitCombat, MinGems(2)});
  EXPECT_EQ(t->currentTutorialIndex(), -1);
  for (auto& s : t->steps()) EXPECT_FALSE(s->gameObject()->activeSelf()) << "every step waits inactive";

  // This one call takes the index from -1 past 0 and 1 to 2, so the effects of both passed steps
  // can be checked without running a frame.
  Enter(GameState::Gameplay);
  EXPECT_EQ(t->currentTutorialIndex(), 2) << "the first wait is the tap";
  EXPECT_EQ(MinLink(), 3);
  EXPECT_TRUE(Active("Target"));
  auto* prompt = Step(*t, 2).GetComponentInChildren<engine::Text>();
  EXPECT_EQ(prompt->color.a, 0) << "the prompt starts hidden";
  // No time has passed since the step began, so its 0.5 s delay is still running and the tap must
  // be ignored.
  Tap(Step(*t, 2));
  EXPECT_EQ(t->currentTutorialIndex(), 2) << "a tap before the delay does nothing";
  // 0.9 s covers the 0.5 s delay and leaves 0.4 s for the fade, which must have ended for the
  // alpha to equal 1 exactly.
  h.StepSeconds(0.9f);
  EXPECT_EQ(prompt->color.a, 1) << "faded in after the delay";
  Tap(Step(*t, 2));
  EXPECT_EQ(t->currentTutorialIndex(), 3);

  Game::TurnQueue::instance->NextStep();  // the turn reaches PlayerInput
  EXPECT_EQ(t->currentTutorialIndex(), 4);
  // A change to a mode other than Combat comes first, to show that the step looks at which mode
  // was entered and not just at the change.
  Game::GameModeManager::instance->ChangeGameMode(Game::GameMode::Story);
  EXPECT_EQ(t->currentTutorialIndex(), 4) << "only a fight ends the wait for one";
  Game::GameModeManager::instance->ChangeGameMode(Game::GameMode::Combat);  // the last step restores the link minimum
  EXPECT_TRUE(t->IsTutorialCompleted());
  EXPECT_EQ(MinLink(), 2);
  // The default is 0, so a 1 can only come from a stored completion.
  EXPECT_EQ(Game::DataManager::GetInt(Game::SaveKeys::TutorialKey(0), 0), 1);

  // The state leaves Gameplay and comes back, which is the same trigger that started the tutorial
  // before. This time the stored completion must keep the steps inactive.
  Enter(GameState::MainMenu);
  Enter(GameState::Gameplay);
  for (auto& s : t->steps()) EXPECT_FALSE(s->gameObject()->activeSelf()) << "a completed tutorial stays quiet";
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

// The turn reaches PlayerInput while the tap step is still current, so the wait at index 1 starts
// when its moment has already come. If it listened only for later turn steps, the index would stay
// at 1 instead of reaching 2.
TEST_F(Tutorials, ATurnStepWaitActivatedAtItsStepAdvancesAtOnce) {
  LevelTutorial* t = BuildTutorial({Click("Go", 0), kWaitInput, Click("After", 0)});
  Enter(GameState::Gameplay);
  Game::TurnQueue::instance->NextStep();  // at PlayerInput
  Tap(Step(*t, 0));
  EXPECT_EQ(t->currentTutorialIndex(), 2);
}

// Both tutorials start on entering Gameplay, and the one built last is the current one. If a step
// advanced whatever tutorial is current, this tap would move the second to 1 and leave the first
// at 0.
TEST_F(Tutorials, AStepAdvancesItsOwnTutorialEvenWhenAnotherIsCurrent) {
  LevelTutorial* first = BuildTutorial({Click("First", 0), Click("FirstAgain", 0)});
  LevelTutorial* second = BuildTutorial({Click("Second", 0), Click("SecondAgain", 0)});
  ASSERT_EQ(LevelTutorial::current.get(), second);
  Enter(GameState::Gameplay);
  Tap(Step(*first, 0));
  EXPECT_EQ(first->currentTutorialIndex(), 1);
  EXPECT_EQ(second->currentTutorialIndex(), 0);
}

TEST_F(Tutorials, AMinimumLinkBelowOneIsUsedAsOneWithAWarning) {
  // The expected warning is announced to the harness before the tutorial is built, so it is known
  // whichever later call logs it. The count at the end checks that it came once.
  h.ExpectLog(engine::LogLevel::Warning, "MinGemsToPickUpTutorialStep on 'MinGems0': minGems 0 is below 1; 1 is used");
  // The tap step after it keeps the tutorial waiting, so the minimum is read while the tutorial is
  // still under way.
  BuildTutorial({MinGems(0), Click("Wait", 0)});
  Enter(GameState::Gameplay);
  EXPECT_EQ(MinLink(), 1);
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning, "minGems 0 is below 1"), 1) << h.LogText();
}

TEST_F(Tutorials, SkippingDoesEachRemainingStepsWorkOnceAndAPromptLeftEarlyNeverFadesIn) {
  LevelTutorial* t = BuildTutorial({Click("Hello", 0.5f), MinGems(4), kSwitchOn, kWaitCombat});
  Enter(GameState::Gameplay);
  auto* prompt = Step(*t, 0).GetComponentInChildren<engine::Text>(true);
  // Called while step 0 waits for its tap. The skip must still set the minimum to 4 and show
  // Target, as steps 1 and 2 would have done, and must not stop at the fight wait in step 3.
  t->SkipTutorial();
  EXPECT_TRUE(t->IsTutorialCompleted());
  EXPECT_EQ(MinLink(), 4);
  EXPECT_TRUE(Active("Target"));
  EXPECT_EQ(Game::DataManager::GetInt(Game::SaveKeys::TutorialKey(0), 0), 1);
  // One second is past the 0.5 s delay at which the prompt would have begun to fade in.
  h.StepSeconds(1);
  EXPECT_EQ(prompt->color.a, 0) << "the hidden prompt's fade was dropped";
  // The skipped wait was for a fight, so a fight is started after the end to show that no step
  // comes back.
  Game::GameModeManager::instance->ChangeGameMode(Game::GameMode::Combat);
  for (auto& s : t->steps()) EXPECT_FALSE(s->gameObject()->activeSelf());
}

struct JumpCase {
  const char* name;
  const char* levels;
  // Stored under the key of level 0 before the world is built.
  bool done;
  GameState expected;
};

// Does not use the fixture, because each case needs its own start-up: the loop makes a new
// harness, stores the tutorial flag, and places managers, menu and levels in that order.
TEST(TutorialJump, TheStartUpJumpsIntoGameplayOnlyAfterTheLevelLoadAndOnlyForATutorialNotDone) {
  const std::vector<JumpCase> cases = {
      {"a tutorial not done", "TestLevelsTutorial", false, GameState::Gameplay},
      {"a tutorial done", "TestLevelsTutorial", true, GameState::MainMenu},
      {"a level without a tutorial", "TestLevels10", false, GameState::MainMenu},
  };
  for (const JumpCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::Harness run;
    run.UseContent(std::string(GQ_TEST_DATA_DIR) + "/game/levels");
    Game::DataManager::SetInt(Game::SaveKeys::TutorialKey(0), c.done ? 1 : 0);
    std::vector<GameState> states;
    // Listens before any manager is placed, so the state changes of the start-up are all recorded.
    // It is declared after the vector it fills and is therefore destroyed before it.
    engine::testing::Listen<GameState, GameState> heard(Game::GameStateManager::GameStateChanged,
                                                        [&](GameState s, GameState) { states.push_back(s); });
    auto place = [&](std::string_view json) {
      engine::GameObject::Place(engine::LoadObjectTree(json, "jump world"), nullptr, run.scene());
    };
    place(R"({"name": "Managers", "components": [{"type": "GameStateManager"}, {"type": "GameModeManager"},
      {"type": "ArenaModeManager"}, {"type": "TutorialJump"}]})");
    place(R"({"name": "UI", "components": [{"type": "Canvas"}, {"type": "MenuManager"}], "children": [
      {"name": "GamePanel", "active": false, "components": [{"type": "GamePanel",
        "fields": {"_settingsButton": {"object": "settings"}}}], "children": [
        {"name": "Settings", "id": "settings", "components": [{"type": "Button"}]}]},
      {"name": "AdventurePanel", "active": false, "components": [{"type": "AdventurePanel"}]}]})");
    // The levels come last, when the jump component, the menu and the listener are already in
    // place for the load.
    place(
        std::string(R"({"name": "Levels", "components": [{"type": "LevelManager", "fields": {"_levelsListConfig": ")") +
        c.levels + R"("}}]})");
    ASSERT_TRUE(run.RunUntil([] { return !Game::LevelManager::instance->IsLoading(); }, 60));
    // Thirty more frames after the load let a late or repeated state change show itself before the
    // state is checked.
    run.Step(30);
    EXPECT_EQ(Game::GameStateManager::instance->currentGameState(), c.expected) << run.LogText();
    EXPECT_EQ(run.CountLog(engine::LogLevel::Warning), 0) << run.LogText();
    ASSERT_FALSE(states.empty());
    if (c.expected == GameState::Gameplay) {
      // The size is asserted first because size() is unsigned: with one entry, size() - 2 would
      // wrap to a huge index.
      ASSERT_GE(states.size(), 2u);
      EXPECT_EQ(states[states.size() - 2], GameState::MainMenu) << "the level load's main menu comes first";
      EXPECT_TRUE(Game::MenuManager::GetPanel<Game::GamePanel>()->IsEnabled());
    }
    EXPECT_EQ(states.back(), c.expected);
  }
}

}  // namespace
