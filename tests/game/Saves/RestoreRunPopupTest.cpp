/*
 * Checks the popup that offers to resume a saved run: when it shows, and what its two buttons do
 * to the saves and the game state. Each test boots the game over prepared saves and only then
 * builds the popup, because the tests read its visibility straight after the build. The buttons
 * are driven by calling their handlers directly, without simulated clicks.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/Menu/Views/GamePanel.h"
#include "game/Saves/Views/RestoreRunPopup.h"
#include "tests/game/RunWorld.h"

namespace {

using Game::DataManager;
using Game::GameState;
using Game::RestoreRunPopup;
using Game::SaveKeys;

class RestoreRunPopupTest : public RunWorld::Fixture {
 protected:
  // Starts the game over the saves, the popup among its UI.
  void BootWithPopup() {
    Boot();
    popup = Build(R"({"name": "RestorePopup", "components": [{"type": "CanvasGroup"},
      {"type": "RestoreRunPopup", "fields": {"_canvasGroup": {"object": "popup"}, "_resumeButton": {"object": "resume"},
       "_cancelButton": {"object": "cancel"}}}], "id": "popup", "children": [
      {"name": "Resume", "id": "resume", "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "Cancel", "id": "cancel", "components": [{"type": "Image"}, {"type": "Button"}]}]})")
                ->GetComponent<RestoreRunPopup>();
  }
  bool shown() { return popup->GetComponent<engine::CanvasGroup>()->alpha > 0.5f; }
  // A run left on day 1 (a choice), after a restart.
  void LeaveRunOnDayOne() {
    Boot();
    EnterGameplay();
    // A fresh run enters gameplay on day -1, so two advances are needed: the first reaches day 0,
    // for which no resume is offered, the second reaches day 1.
    NextDay();
    NextDay({0.0f}, {1});
    BootWithPopup();
  }

  RestoreRunPopup* popup = nullptr;
};

TEST_F(RestoreRunPopupTest, ThePopupOffersAResumeOnlyWhenTheSavedDayIsPastTheFirst) {
  const std::vector<std::pair<std::optional<int>, bool>> cases = {
      {std::nullopt, false}, {-1, false}, {0, false}, {1, true}, {3, true}};
  for (const auto& [day, offered] : cases) {
    SCOPED_TRACE(day ? std::to_string(*day) : "no saved day");
    // Wiped on every pass, so that a case sees only the day it stores itself.
    DataManager::DeleteAll();
    if (day) DataManager::SetInt(SaveKeys::runDay, *day);
    BootWithPopup();
    EXPECT_EQ(shown(), offered);
    EXPECT_EQ(RestoreRunPopup::restoreChoice, offered);
    // A hidden popup must also stop blocking raycasts, or it would swallow clicks meant for the UI
    // beneath it.
    EXPECT_EQ(popup->GetComponent<engine::CanvasGroup>()->blocksRaycasts, offered);
  }
}

TEST_F(RestoreRunPopupTest, ResumeEntersGameplayOnTheSavedDayWithTheGamePanel) {
  LeaveRunOnDayOne();
  ASSERT_TRUE(shown());
  popup->OnResumeButton();
  EXPECT_EQ(state(), GameState::Gameplay);
  EXPECT_EQ(chapters().dayNumber(), 1);
  EXPECT_TRUE(Game::MenuManager::GetPanel<Game::GamePanel>()->IsEnabled());
  EXPECT_FALSE(shown());
  EXPECT_FALSE(RestoreRunPopup::restoreChoice);
}

TEST_F(RestoreRunPopupTest, CancelDropsTheRunAndReloadsTheLevelIntoTheMainMenu) {
  LeaveRunOnDayOne();
  // The bonus and the coins tell apart what cancelling resets (5 back to 0) and what it keeps
  // (25).
  stats().UpgradeMaxHealth(false, 5);
  coins().AddRunDefaultCurrency(25);
  popup->OnCancelButton();
  EXPECT_FALSE(shown());
  EXPECT_FALSE(RestoreRunPopup::restoreChoice);
  EXPECT_FALSE(DataManager::HasKey(SaveKeys::runDay));
  EXPECT_EQ(stats().maxHealthRunBonus(), 0);
  EXPECT_EQ(coins().GetDefaultRunAmount(), 25) << "the run's coins wait for the next result panel";
  // The reload spans several frames, so the state is read only after loading has ended.
  ASSERT_TRUE(h().RunUntil([] { return !Game::LevelManager::instance->IsLoading(); })) << h().LogText();
  EXPECT_EQ(state(), GameState::MainMenu);
  EnterGameplay();
  EXPECT_EQ(chapters().dayNumber(), -1) << "a fresh run";
}

}  // namespace
