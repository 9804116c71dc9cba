// A chapter run of the shipped game from a fresh profile: won to its end, the win panel's coins
// banked through its continue button into level 2; and a run left mid-chapter, the game started
// again over the same saves, and the run resumed from the start-up popup.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Chapters/Config/DayEventConfig.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/Currency/Managers/CurrencyManager.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/Menu/Views/WinPanel.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Saves/Views/RestoreRunPopup.h"
#include "game/Utils/DataManager.h"
#include "tests/e2e/FightPlayer.h"
#include "tests/e2e/SavedProfile.h"
#include "tests/e2e/Screenshot.h"
#include "tests/e2e/ShippedGame.h"
#include "tests/e2e/Taps.h"

namespace {

using Game::GameState;

// The shipped game over a profile kept in a temporary folder; Start() quits and starts it again.
class Run : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }
  // Starts the game; `setUp` first writes what the player's profile already holds.
  void Start(const std::function<void()>& setUp = nullptr) {
    profile_.Start(setUp);
    ASSERT_TRUE(e2e::BootToMainMenu(h()));
  }
  engine::testing::Harness& h() { return profile_.h(); }
  static Game::ChapterManager& chapter() { return *Game::ChapterManager::instance; }
  static GameState state() { return Game::GameStateManager::instance->currentGameState(); }
  static Game::CurrencyManager& coins() { return *Game::CurrencyManager::instance; }
  static int permanentCoins() { return coins().GetAmount(*coins().DefaultCurrency()); }

 private:
  e2e::SavedProfile profile_{"run"};
};

TEST_F(Run, AWonChapterShowsTheWinPanelWhoseContinueBanksTheRunsCoinsAndLoadsLevelTwo) {
  // A seasoned player: the evolution tree has made the hero strong enough for the boss.
  Start([] {
    Game::DataManager::SetInt(Game::SaveKeys::statsMaxHealthPermanent, 400);
    Game::DataManager::SetInt(Game::SaveKeys::statsDamagePermanent, 30);
  });
  ASSERT_TRUE(e2e::StartFight(h()));
  while (state() == GameState::Gameplay) {
    ASSERT_TRUE(e2e::PlayFight(h())) << "day " << chapter().dayNumber() << "\n" << h().LogText();
    if (state() != GameState::Gameplay) break;  // the level has ended
    ASSERT_TRUE(e2e::ToNextFight(h())) << h().LogText();
  }
  ASSERT_EQ(Game::GameStateManager::instance->currentGameResult(), Game::GameResult::Success) << h().LogText();
  Game::WinPanel* panel = Game::MenuManager::GetPanel<Game::WinPanel>();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->IsEnabled());
  const int reward = coins().GetDefaultRunAmount();
  const int before = permanentCoins();
  EXPECT_EQ(e2e::Find<engine::Text>("RewardLabel")->text, "+" + std::to_string(reward));
  e2e::OffscreenScreen screen;
  ASSERT_TRUE(screen.opened());
  h().Step(2);

  const e2e::Image shot = screen.Shoot("win-panel.png");
  ASSERT_TRUE(shot) << IMG_GetError();
  // The colour `dx` canvas pixels right of the centre of the control named `name`.
  auto colourOf = [&](const char* name, float dx = 0) {
    engine::Vector2 at = e2e::Find<engine::RectTransform>(name)->screenRect().center();
    return e2e::PixelAt(shot.get(), {at.x + dx * shot->w / 1080.0f, at.y});
  };
  EXPECT_EQ(colourOf("Badge"), (e2e::Rgb{0xF5, 0xC5, 0x42})) << "the gold star";
  EXPECT_EQ(colourOf("ContinueButton", -160), (e2e::Rgb{0x3C, 0xB3, 0x71})) << "the green continue button";
  EXPECT_EQ(colourOf("ContinueButton"), (e2e::Rgb{0xFF, 0xFF, 0xFF})) << "its arrow";
  EXPECT_EQ(colourOf("RewardCoin", -40), (e2e::Rgb{0xF5, 0xC5, 0x42})) << "the coin";

  ASSERT_TRUE(e2e::TapButton(h(), "ContinueButton"));
  ASSERT_TRUE(h().RunUntil([&] { return !panel->IsEnabled(); }, 60 * 5)) << h().LogText();
  ASSERT_TRUE(
      h().RunUntil([] { return !Game::LevelManager::instance->IsLoading() && state() == GameState::MainMenu; }));
  EXPECT_EQ(Game::LevelManager::instance->GetAbsoluteLevelID(), 1) << "level 2";
  EXPECT_EQ(permanentCoins(), before + reward);
  EXPECT_EQ(coins().GetDefaultRunAmount(), 0);
  // Back in the menu the chapter's new hero is presented and the characters tab unlocks: the
  // player takes both in, then goes on from the campaign tab.
  ASSERT_TRUE(e2e::TapButton(h(), "ClaimButton"));
  ASSERT_TRUE(e2e::TapButton(h(), "CharactersTab"));
  ASSERT_TRUE(e2e::TapButton(h(), "CampaignTab"));
  // The second level opens its run with its tutorial.
  ASSERT_TRUE(e2e::StartRun(h()));
  EXPECT_TRUE(h().RunUntil([] { return e2e::Tappable("TutorialBackdrop"); }, 120)) << h().LogText();
  EXPECT_EQ(h().errors(), 0) << h().LogText();
}

TEST_F(Run, ARunLeftMidChapterResumesFromThePopupAfterARestartOnTheSameDayWithTheSameHealthAndCoins) {
  ASSERT_TRUE(e2e::StartFight(h()));
  ASSERT_TRUE(e2e::PlayFight(h())) << h().LogText();
  ASSERT_EQ(state(), GameState::Gameplay) << "the first fight is won";
  const int day = chapter().dayNumber();
  ASSERT_GT(day, 0);
  const int health = e2e::HeroHealth().currentHealth();
  const int runCoins = coins().GetDefaultRunAmount();
  ASSERT_NE(dynamic_cast<Game::CombatEvent*>(chapter().dayEvent()), nullptr);

  Start();
  auto* popup = e2e::Find<Game::RestoreRunPopup>("RestoreRunPopup");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetComponent<engine::CanvasGroup>()->alpha, 1.0f) << "offered at start";
  EXPECT_EQ(state(), GameState::MainMenu);
  {
    e2e::OffscreenScreen screen;
    ASSERT_TRUE(screen.opened());
    h().Step(2);
    const e2e::Image shot = screen.Shoot("restore-run-popup.png");
    ASSERT_TRUE(shot) << IMG_GetError();
    auto colourOf = [&](const char* name, float dx) {
      engine::Vector2 at = e2e::Find<engine::RectTransform>(name)->screenRect().center();
      return e2e::PixelAt(shot.get(), {at.x + dx * shot->w / 1080.0f, at.y});
    };
    EXPECT_EQ(colourOf("ResumeButton", -100), (e2e::Rgb{0x3C, 0xB3, 0x71})) << "the green resume button";
    EXPECT_EQ(colourOf("CancelButton", -100), (e2e::Rgb{0xD9, 0x48, 0x5F})) << "the red cancel button";
  }
  ASSERT_TRUE(e2e::TapButton(h(), "ResumeButton"));
  EXPECT_EQ(state(), GameState::Gameplay);
  EXPECT_EQ(popup->GetComponent<engine::CanvasGroup>()->alpha, 0.0f);
  EXPECT_EQ(chapter().dayNumber(), day);
  ASSERT_NE(chapter().dayEvent(), nullptr);
  EXPECT_NE(dynamic_cast<Game::CombatEvent*>(chapter().dayEvent()), nullptr) << "the fight day";
  EXPECT_TRUE(chapter().dayEvent()->wasResolvedBefore) << "the won fight stays won";
  EXPECT_EQ(e2e::HeroHealth().currentHealth(), health);
  EXPECT_EQ(coins().GetDefaultRunAmount(), runCoins);
  EXPECT_EQ(h().errors(), 0) << h().LogText();
}

}  // namespace
