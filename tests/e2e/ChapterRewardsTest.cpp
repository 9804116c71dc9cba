// What a won chapter opens in the main menu, played through taps on the real buttons: the
// characters tab, locked on a fresh profile (its hint names the chapter), is singled out and
// unlocked on the return from the first chapter; and the chest track pays the chests of that
// chapter in one chain of claims.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Currency/Managers/CurrencyManager.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/Menu/Views/WinPanel.h"
#include "game/PlayableCharacters/Views/PlayableCharactersPanel.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"
#include "tests/e2e/FightPlayer.h"
#include "tests/e2e/Screenshot.h"
#include "tests/e2e/ShippedGame.h"
#include "tests/e2e/Taps.h"

namespace {

using Game::GameState;

GameState State() { return Game::GameStateManager::instance->currentGameState(); }
int Coins() {
  auto& coins = *Game::CurrencyManager::instance;
  return coins.GetAmount(*coins.DefaultCurrency());
}
std::string TextOf(const std::string& name) { return e2e::FindActive(name)->GetComponent<engine::Text>()->text; }

TEST(ChapterRewards, AWonChapterUnlocksTheCharactersTabAndItsChestsAreClaimedInOneChain) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("gemroad-e2e-rewards-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  {
    engine::testing::Harness h;
    engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenFile(dir / "prefs.db"));
    // A seasoned player: the evolution tree has made the hero strong enough for the boss.
    Game::DataManager::SetInt(Game::SaveKeys::statsMaxHealthPermanent, 400);
    Game::DataManager::SetInt(Game::SaveKeys::statsDamagePermanent, 30);
    ASSERT_TRUE(e2e::BootToMainMenu(h));
    e2e::OffscreenScreen screen;
    ASSERT_TRUE(screen.opened());
    h.StepSeconds(0.5f);

    // Chapter 1: the characters and arena tabs are locked, the first chest waits for 2 days.
    EXPECT_FALSE(e2e::Tappable("CharactersTab"));
    EXPECT_FALSE(e2e::Tappable("ArenaTab"));
    EXPECT_FALSE(e2e::Tappable("ChestButton"));
    EXPECT_EQ(TextOf("ChestDays"), "Survive 2 days");
    ASSERT_TRUE(e2e::TapButton(h, "CharactersLocked"));  // the locked characters tab's hint
    EXPECT_EQ(TextOf("CharactersUnlockHint"), "Unlock at Chapter 2");
    h.Step(20);
    const e2e::Image locked = screen.Shoot("menu_locked_tabs.png");
    ASSERT_TRUE(locked) << IMG_GetError();
    const float scale = locked->w / 1080.0f;
    auto pixel = [&](const e2e::Image& shot, const std::string& name, float dx, float dy = 0) {
      const engine::Vector2 c = e2e::CentreOf(*e2e::FindActive(name));
      return e2e::PixelAt(shot.get(), {c.x + dx * scale, c.y + dy * scale});
    };
    const e2e::Rgb lockedGrey{0x3A, 0x3F, 0x55};
    EXPECT_EQ(pixel(locked, "CharactersTab", -90), lockedGrey) << "the characters tab is greyed";
    EXPECT_EQ(pixel(locked, "ArenaTab", -90), lockedGrey) << "the arena tab is greyed";
    EXPECT_EQ(pixel(locked, "ChestIcon", -50, 30), (e2e::Rgb{0xA0, 0x66, 0x2E})) << "the chest";
    EXPECT_FALSE(e2e::FindActive("ChestReady")) << "no chest to claim yet";
    const e2e::Rgb playBefore = pixel(locked, "PlayButton", -200);

    // The first chapter, won.
    ASSERT_TRUE(e2e::StartFight(h));
    while (State() == GameState::Gameplay) {
      ASSERT_TRUE(e2e::PlayFight(h)) << h.LogText();
      if (State() != GameState::Gameplay) break;
      ASSERT_TRUE(e2e::ToNextFight(h)) << h.LogText();
    }
    ASSERT_EQ(Game::GameStateManager::instance->currentGameResult(), Game::GameResult::Success) << h.LogText();
    ASSERT_TRUE(e2e::TapButton(h, "ContinueButton"));
    ASSERT_TRUE(
        h.RunUntil([] { return !Game::LevelManager::instance->IsLoading() && State() == GameState::MainMenu; }));
    ASSERT_EQ(Game::LevelManager::instance->GetAbsoluteLevelID(), 1);

    // Back in the menu: the new hero is presented first, then the characters tab is singled out
    // and, after its effect, unlocked.
    ASSERT_TRUE(e2e::TapButton(h, "ClaimButton"));
    ASSERT_TRUE(h.RunUntil([] { return e2e::Tappable("CharactersTab"); }, 180)) << h.LogText();
    EXPECT_FALSE(e2e::Tappable("PlayButton")) << "the highlight keeps the rest of the menu out of reach";
    EXPECT_FALSE(e2e::Tappable("ArenaTab"));
    h.Step(2);
    const e2e::Image highlight = screen.Shoot("menu_feature_unlock.png");
    EXPECT_EQ(pixel(highlight, "CharactersTab", -90), (e2e::Rgb{0x3A, 0x42, 0x66}))
        << "the tab in its own colour, undimmed";
    EXPECT_EQ(pixel(highlight, "CharactersTab", -131), (e2e::Rgb{0xF5, 0xC5, 0x42})) << "the gold frame round it";
    const e2e::Rgb playDimmed = pixel(highlight, "PlayButton", -200);
    EXPECT_LT(playDimmed.r + playDimmed.g + playDimmed.b, playBefore.r + playBefore.g + playBefore.b)
        << "the menu dimmed";
    // The ground between the hero and the chest shows through the dim as it does before the run:
    // nothing of the run (its day log) is left drawn over the menu.
    const engine::Rect ground{40 * scale, 650 * scale, 720 * scale, 150 * scale};
    auto earth = [](const e2e::Rgb& p) { return p.r > p.b; };
    auto all = [](const e2e::Rgb&) { return true; };
    EXPECT_GT(e2e::CountIn(locked.get(), ground, earth), e2e::CountIn(locked.get(), ground, all) * 3 / 4);
    EXPECT_GT(e2e::CountIn(highlight.get(), ground, earth), e2e::CountIn(highlight.get(), ground, all) * 3 / 4)
        << "the ground, dimmed";

    ASSERT_TRUE(e2e::TapButton(h, "CharactersTab"));
    EXPECT_TRUE(Game::MenuManager::GetPanel<Game::PlayableCharactersPanel>()->IsEnabled());
    EXPECT_EQ(Game::DataManager::GetInt(Game::SaveKeys::UnlockableFeatureKey("characters"), 0), 1);
    ASSERT_TRUE(e2e::TapButton(h, "CampaignTab"));
    EXPECT_TRUE(e2e::Tappable("CharactersTab")) << "unlocked for good";
    EXPECT_FALSE(e2e::Tappable("ArenaTab")) << "the arena, due in the same chapter, is singled out at the next visit";

    // Both chests of chapter 1 are earned: two claims, one after the other.
    const int before = Coins();
    ASSERT_TRUE(e2e::FindActive("ChestReady"));
    ASSERT_TRUE(e2e::TapButton(h, "ChestButton"));
    h.Step(2);
    const e2e::Image claim = screen.Shoot("chest_claim.png");
    ASSERT_TRUE(claim) << IMG_GetError();
    EXPECT_EQ(TextOf("CurrentDays"), "2 days");
    EXPECT_EQ(TextOf("CurrentChapter"), "Chapter 1");
    EXPECT_EQ(TextOf("NextDays"), "4 days");
    EXPECT_FALSE(e2e::FindActive("PreviousDays")) << "no chest before the first";
    EXPECT_EQ(TextOf("ChestAmount"), "+30");
    EXPECT_EQ(pixel(claim, "CurrentChest", -50, 30), (e2e::Rgb{0xA0, 0x66, 0x2E})) << "the chest";
    EXPECT_EQ(pixel(claim, "ChestClaimButton", -160), (e2e::Rgb{0x3C, 0xB3, 0x71})) << "the green claim button";
    EXPECT_FALSE(e2e::Tappable("ChestButton")) << "the chest button is out of reach while its claim is open";

    ASSERT_TRUE(e2e::TapButton(h, "ChestClaimButton"));
    ASSERT_TRUE(h.RunUntil([] { return TextOf("ChestAmount") == "+50" && e2e::Tappable("ChestClaimButton"); }, 60 * 5))
        << h.LogText();
    EXPECT_EQ(Coins(), before + 30);
    EXPECT_EQ(TextOf("PreviousDays"), "2 days");
    ASSERT_TRUE(e2e::TapButton(h, "ChestClaimButton"));
    ASSERT_TRUE(h.RunUntil([] { return !e2e::FindActive("ChestClaimButton"); }, 60 * 5)) << h.LogText();
    EXPECT_EQ(Coins(), before + 80);
    EXPECT_EQ(TextOf("ChestDays"), "Survive 3 days") << "the first chest of chapter 2 is next";
    EXPECT_FALSE(e2e::Tappable("ChestButton"));
    EXPECT_EQ(h.errors(), 0) << h.LogText();
  }
  std::filesystem::remove_all(dir);
}

// A player who comes back in chapter 2 with the first chapter's chests unclaimed finds them
// offered as soon as the menu shows.
TEST(ChapterRewards, TheChestsEarnedBeforeAreOfferedAtTheStart) {
  engine::testing::Harness h;
  e2e::ReturningPlayer(1);
  ASSERT_TRUE(e2e::BootToMainMenu(h));
  EXPECT_TRUE(e2e::FindActive("ChestReady"));
  ASSERT_TRUE(e2e::TapButton(h, "ChestButton", 5));
  EXPECT_EQ(TextOf("ChestAmount"), "+30");
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

}  // namespace
