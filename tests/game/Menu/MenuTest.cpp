/*
 * Checks how menu panels are shown, hidden and announced, and how the game mode, the game state
 * and button presses drive them. The main fixture builds a small UI, steps one frame so that the
 * menu manager gets its canvas, and then records the panels' events in one list, so tests can
 * compare the order of the announcements as well as the flags left at the end. Two further
 * fixtures go without that setup: one shows a panel before the first frame, the other ties a panel
 * to a game state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/Menu/Views/AdventurePanel.h"
#include "game/Menu/Views/BasePanel.h"
#include "game/Menu/Views/ButtonAnimation.h"
#include "game/Menu/Views/GamePanel.h"
#include "tests/game/GameTest.h"

namespace {

using Game::AdventurePanel;
using Game::BasePanel;
using Game::GameMode;
using Game::GamePanel;
using Game::MenuManager;
using Strings = std::vector<std::string>;

// The UI root: a canvas with four top-level panels (Game shown, Adventure shown, Overlay shown and
// always enabled, Hidden hidden) and a tab nested in the game panel.
constexpr const char* kUi = R"({"name": "UI", "components": [{"type": "Canvas"}, {"type": "MenuManager"}], "children": [
  {"name": "Game", "components": [{"type": "RectTransform"}, {"type": "GamePanel", "fields": {"_settingsButton": {"object": "settings"}}}],
   "children": [
     {"name": "Settings", "id": "settings", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}, {"type": "ButtonAnimation"}]},
     {"name": "Tab", "components": [{"type": "RectTransform"}, {"type": "BasePanel"}]}]},
  {"name": "Adventure", "components": [{"type": "RectTransform"}, {"type": "AdventurePanel"}]},
  {"name": "Overlay", "components": [{"type": "RectTransform"}, {"type": "BasePanel", "fields": {"alwaysEnabled": true}}]},
  {"name": "Hidden", "active": false, "components": [{"type": "RectTransform"}, {"type": "BasePanel"}]}]})";

class MenuTest : public GameTest::Fixture {
 protected:
  MenuTest() {
    ui = Build(kUi);
    h.Step();  // the menu manager takes its canvas at its first frame
    // Recording starts after the first frame, so whatever start-up announces stays out of the
    // list.
    for (int i = 0; i < ui->transform()->childCount(); ++i) Record(Panel(i));
    Record(Tab());
  }
  // The index order is Game, Adventure, Overlay, Hidden; asking for BasePanel also finds the
  // derived GamePanel and AdventurePanel.
  BasePanel* Panel(int i) { return ui->transform()->GetChild(i)->gameObject()->GetComponent<BasePanel>(); }
  BasePanel* Tab() { return Panel(0)->transform()->GetChild(1)->gameObject()->GetComponent<BasePanel>(); }
  engine::Button* SettingsButton() {
    return Panel(0)->transform()->GetChild(0)->gameObject()->GetComponent<engine::Button>();
  }
  void Record(BasePanel* p) {
    // The event passes the panel it speaks for; a question mark is recorded if that is not the
    // panel that was joined.
    p->PanelEnabled.Join([this, p](BasePanel& e) { heard.push_back(p->name() + (&e == p ? " on" : " ?")); });
    p->PanelDisabled.Join([this, p](BasePanel& e) { heard.push_back(p->name() + (&e == p ? " off" : " ?")); });
  }
  std::vector<bool> Shown() {
    std::vector<bool> out;
    for (int i = 0; i < 4; ++i) out.push_back(Panel(i)->IsEnabled());
    out.push_back(Tab()->IsEnabled());
    return out;
  }

  engine::GameObject* ui = nullptr;
  Strings heard;
};

TEST_F(MenuTest, ShowingExclusivelyHidesEveryOtherTopLevelPanelAlsoTheHiddenOnes) {
  MenuManager::GetPanel<AdventurePanel>()->SetEnabled(true, true);
  // The hiding comes before the showing. Overlay is passed over because it is always enabled,
  // Hidden is announced off although it already was, and the tab is not reached because it is not
  // a top-level panel.
  EXPECT_EQ(heard, (Strings{"Game off", "Hidden off", "Adventure on"}));
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true, false, true}));  // the tab keeps its own flag
}

TEST_F(MenuTest, ShowingOverOthersAndHidingLeaveTheOtherPanelsAlone) {
  Panel(3)->SetEnabled(true, false);
  Panel(1)->SetEnabled(false, true);  // hiding never hides others
  Panel(1)->SetEnabled(false, false);
  Panel(3)->SetEnabled(true, false);  // shown again: announced again
  // Repeating a call with the same flag still announces it: two hides and two shows give four
  // entries.
  EXPECT_EQ(heard, (Strings{"Hidden on", "Adventure off", "Adventure off", "Hidden on"}));
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true, true, true}));
}

TEST_F(MenuTest, GetPanelFindsHiddenAndNestedPanelsAndAMissingOneLogsAndGivesNull) {
  // The message carries the type's full name, here a struct local to the test body, so renaming
  // the fixture or the test changes this text.
  h.ExpectLog(engine::LogLevel::Warning,
              "MenuManager.GetPanel<(anonymous "
              "namespace)::MenuTest_GetPanelFindsHiddenAndNestedPanelsAndAMissingOneLogsAndGivesNull_Test::TestBody()::"
              "Missing>: no such panel under the UI root 'UI'");
  Panel(0)->SetEnabled(false, false);
  EXPECT_EQ(MenuManager::GetPanel<GamePanel>(), Panel(0));
  // The first match is taken, and a derived panel counts as a BasePanel, even while hidden.
  EXPECT_EQ(MenuManager::GetPanel<BasePanel>(), Panel(0));
  struct Missing : BasePanel {};
  EXPECT_EQ(MenuManager::GetPanel<Missing>(), nullptr);
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning, "no such panel"), 1);
}

TEST_F(MenuTest, EveryModeChangeShowsTheAdventurePanelInStoryAndHidesItOtherwise) {
  Build(R"({"name": "Mode", "components": [{"type": "GameModeManager"}]})");
  auto& mode = *Game::GameModeManager::instance;
  mode.ChangeGameMode(GameMode::Combat);
  mode.ChangeGameMode(GameMode::Combat);
  mode.ChangeGameMode(GameMode::Story);
  // The second change to Combat hides the panel again although the mode stays the same. Story
  // shows it without hiding the others, so no "Game off" is heard.
  EXPECT_EQ(heard, (Strings{"Adventure off", "Adventure off", "Adventure on"}));
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, false, true}));

  // After the mode's own notification: a listener sees the panel as it was.
  bool shownAtNotification = false;
  engine::testing::Listen<GameMode> l(Game::GameModeManager::GameModeChanged,
                                      [&](GameMode) { shownAtNotification = Panel(1)->IsEnabled(); });
  mode.ChangeGameMode(GameMode::Combat);
  EXPECT_TRUE(shownAtNotification);
  EXPECT_FALSE(Panel(1)->IsEnabled());
}

TEST_F(MenuTest, ButtonsKeepOneHandlerEachHoweverOftenTheirPanelIsShown) {
  for (int i = 0; i < 3; ++i) {
    Panel(0)->SetEnabled(false, false);
    Panel(0)->SetEnabled(true, false);
  }
  // A handler joined at each showing and not removed would add one per round and give 5 here.
  EXPECT_EQ(SettingsButton()->onClick.count(), 2u);  // the panel's and the press effect's
}

TEST_F(MenuTest, APressShrinksTheButtonAndBringsItBackASecondPressCompletesTheFirst) {
  engine::Transform* t = SettingsButton()->transform();
  auto* press = SettingsButton()->GetComponent<Game::ButtonAnimation>();
  press->OnButtonClick();
  h.StepSeconds(0.1f);
  EXPECT_NEAR(t->localScale().x, 0.85f, 0.02f);
  h.StepSeconds(0.11f);
  EXPECT_FLOAT_EQ(t->localScale().x, 1.0f);

  press->OnButtonClick();
  h.StepSeconds(0.05f);
  // The scale must have moved, or the check after the second press would pass without anything
  // having been completed.
  ASSERT_LT(t->localScale().x, 0.99f);
  press->OnButtonClick();  // completes the first (back to 1), then starts again from 1
  EXPECT_FLOAT_EQ(t->localScale().x, 1.0f);
  // An effect that took a half-shrunk scale as its starting size would end below 1.
  h.StepSeconds(0.25f);
  EXPECT_FLOAT_EQ(t->localScale().x, 1.0f);
}

TEST_F(MenuTest, TheRestartButtonOnlyLogs) {
  MenuManager::GetPanel<GamePanel>()->OnRestartButtonClicked();
  EXPECT_NE(h.LogText().find("Logic not implemented yet."), std::string::npos);
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning), 0);
}

using MenuBeforeItsFirstFrame = GameTest::Fixture;

TEST_F(MenuBeforeItsFirstFrame, ExclusiveShowingHidesNothingButStillShows) {
  h.ExpectLog(engine::LogLevel::Warning,
              "MenuManager.DisableAllMenus: no canvas before the menu manager's first frame; no panel was hidden");
  // No frame is stepped after building, so the manager has no canvas yet: the exclusive show warns
  // once and leaves Game shown. After one frame the same call hides it.
  Build(kUi);
  auto* adventure = MenuManager::GetPanel<AdventurePanel>();
  adventure->SetEnabled(true, true);
  EXPECT_TRUE(adventure->IsEnabled());
  EXPECT_TRUE(MenuManager::GetPanel<GamePanel>()->IsEnabled());
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning, "before the menu manager's first frame"), 1);
  h.Step();
  adventure->SetEnabled(true, true);
  EXPECT_FALSE(MenuManager::GetPanel<GamePanel>()->IsEnabled());
}

class GameStatePanelTest : public GameTest::Fixture {
 protected:
  BasePanel* MakePanel() {
    return BuildComponent<BasePanel>(
        R"({"name": "Play", "components": [{"type": "RectTransform"}, {"type": "BasePanel"},
      {"type": "GameStatePanel", "fields": {"_gameState": "Gameplay"}}]})");
  }
  void Enter(Game::GameState s) { Game::GameStateManager::instance->ChangeState(s); }
};

TEST_F(GameStatePanelTest, APanelBoundToAStateShowsExactlyInItAndKeepsListeningWhileHidden) {
  // The manager exists before the panel, so there is a current state to apply when the panel is
  // made.
  Build(R"({"name": "State", "components": [{"type": "GameStateManager"}]})");
  BasePanel* panel = MakePanel();
  EXPECT_FALSE(panel->IsEnabled());  // the current state (None) applied at creation
  Enter(Game::GameState::Gameplay);
  EXPECT_TRUE(panel->IsEnabled());
  Enter(Game::GameState::GameOver);
  EXPECT_FALSE(panel->IsEnabled());
  // The panel was hidden by GameOver, so this change reaches it only if hiding did not end its
  // subscription.
  Enter(Game::GameState::Gameplay);
  EXPECT_TRUE(panel->IsEnabled());
}

TEST_F(GameStatePanelTest, WithoutAStateManagerThePanelWaitsForTheFirstChange) {
  BasePanel* panel = MakePanel();
  EXPECT_TRUE(panel->IsEnabled());
  // The manager comes after the panel, which has heard of no state and is therefore still shown;
  // the first change reaches it all the same.
  Build(R"({"name": "State", "components": [{"type": "GameStateManager"}]})");
  Enter(Game::GameState::MainMenu);
  EXPECT_FALSE(panel->IsEnabled());
}

}  // namespace
