// The main menu as a player uses it, through taps on its real buttons: the tabs, the settings
// (music and language), a run started and left from the in-run settings, and a returning player
// who claims the heroes of the chapters reached and picks one for the next fight.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Currency/Managers/CurrencyManager.h"
#include "game/EvolutionTree/Views/EvolutionTreePanel.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/Menu/Views/GamePanel.h"
#include "game/Menu/Views/MainPanel.h"
#include "game/Menu/Views/SettingsGameplayPanel.h"
#include "game/Menu/Views/SettingsPanel.h"
#include "game/PlayableCharacters/Managers/PlayableCharactersManager.h"
#include "game/PlayableCharacters/Views/PlayableCharactersPanel.h"
#include "game/Player/Managers/PlayerStatsManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Sound/Managers/MusicManager.h"
#include "game/Utils/DataManager.h"
#include "tests/e2e/FightPlayer.h"
#include "tests/e2e/Screenshot.h"
#include "tests/e2e/ShippedGame.h"
#include "tests/e2e/Taps.h"

namespace {

using namespace Game;

class MainMenu : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(e2e::BootToMainMenu(h)); }

  static float TabY(const std::string& tab) {
    return e2e::FindActive(tab)->GetComponent<engine::RectTransform>()->anchoredPosition().y;
  }
  static std::string TextOf(const std::string& name) {
    return e2e::FindActive(name)->GetComponentInChildren<engine::Text>()->text;
  }
  template <typename T>
  static bool Shown() {
    T* panel = MenuManager::GetPanel<T>();
    return panel && panel->IsEnabled();
  }

  engine::testing::Harness h;
};

// A player in chapter 2, where the characters and arena tabs have opened.
class MainMenuInChapterTwo : public MainMenu {
 protected:
  void SetUp() override {
    e2e::ReturningPlayer(1);
    MainMenu::SetUp();
  }
};

TEST_F(MainMenuInChapterTwo, EachTabShowsItsOwnPanelAndRisesAboveTheBarTheHeroesPanelClearOfPlay) {
  e2e::OffscreenScreen screen;
  ASSERT_TRUE(screen.opened());
  h.StepSeconds(0.3f);
  EXPECT_EQ(TabY("CampaignTab"), MainPanel::kSelectedTabY) << "the campaign tab is selected at start";
  EXPECT_FALSE(Shown<EvolutionTreePanel>());
  EXPECT_FALSE(Shown<PlayableCharactersPanel>());
  const e2e::Image campaign = screen.Shoot("menu_campaign.png");

  for (int twice = 0; twice < 2; ++twice) ASSERT_TRUE(e2e::TapButton(h, "EvolutionTab"));
  h.StepSeconds(0.3f);
  EXPECT_TRUE(Shown<EvolutionTreePanel>());
  EXPECT_FALSE(Shown<PlayableCharactersPanel>());
  EXPECT_EQ(TabY("EvolutionTab"), MainPanel::kSelectedTabY);
  for (const char* other : {"CampaignTab", "CharactersTab", "ArenaTab"}) EXPECT_EQ(TabY(other), 0) << other;
  const e2e::Image evolution = screen.Shoot("menu_evolution.png");

  ASSERT_TRUE(e2e::TapButton(h, "CharactersTab"));
  h.Step(3);  // a quick change of mind: the last selection wins
  ASSERT_TRUE(e2e::TapButton(h, "CampaignTab"));
  ASSERT_TRUE(e2e::TapButton(h, "CharactersTab"));
  h.StepSeconds(0.3f);
  EXPECT_TRUE(Shown<PlayableCharactersPanel>());
  EXPECT_FALSE(Shown<EvolutionTreePanel>());
  EXPECT_EQ(TabY("CharactersTab"), MainPanel::kSelectedTabY);
  EXPECT_EQ(TabY("CampaignTab"), 0);
  EXPECT_EQ(TextOf("PickedName"), "Lira") << "the selected hero's name";
  const e2e::Image characters = screen.Shoot("menu_characters.png");

  // Each screenshot shows the selected tab in the active colour at its centre.
  ASSERT_TRUE(campaign && evolution && characters) << h.LogText();
  const auto tabCentre = [](const e2e::Image& shot, const char* tab) {
    engine::Vector2 c = e2e::CentreOf(*e2e::FindActive(tab));
    return e2e::PixelAt(shot.get(), {c.x - 50, c.y + 30});  // off the icon, inside the button
  };
  const e2e::Rgb active{0xF5, 0xC5, 0x42};
  EXPECT_EQ(tabCentre(characters, "CharactersTab"), active);
  EXPECT_FALSE(tabCentre(characters, "CampaignTab") == active);
  // The hero's model, filmed by the preview camera, stands in its frame over the frame's colour.
  const engine::Rect model = e2e::FindActive("Model")->GetComponent<engine::RectTransform>()->screenRect();
  int drawn = 0;
  for (float fx = 0.3f; fx <= 0.7f; fx += 0.1f)
    for (float fy = 0.2f; fy <= 0.8f; fy += 0.1f) {
      drawn += !(e2e::PixelAt(characters.get(), {model.x + model.width * fx, model.y + model.height * fy}) ==
                 e2e::Rgb{0x2E, 0x35, 0x50});
    }
  EXPECT_GT(drawn, 8) << "the hero model in the characters tab";
  // Whole: nothing of it cut at the frame's edges, and nothing else drawn over them.
  for (float row : {model.yMin() + 2, model.yMax() - 2}) {
    EXPECT_EQ(e2e::CountIn(characters.get(), {model.x, row, model.width, 1},
                           [](const e2e::Rgb& p) {
                             return !(p == e2e::Rgb{0x2E, 0x35, 0x50});
                           }),
              0)
        << "the hero model at the frame's row " << row;
  }
  // The heroes panel ends above the Play button, whose top shows its own green.
  const auto rectOf = [](const char* name) {
    return e2e::FindActive(name)->GetComponent<engine::RectTransform>()->screenRect();
  };
  const engine::Rect play = rectOf("PlayButton");
  EXPECT_GE(rectOf("PlayableCharactersPanel").yMin(), play.yMax()) << "the heroes panel over the Play button";
  EXPECT_EQ(e2e::PixelAt(characters.get(), {play.center().x, play.yMax() - 4}), (e2e::Rgb{0x3D, 0xBE, 0x6B}))
      << "the Play button's top";
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

TEST_F(MainMenu, MusicOffAndVietnameseAreAppliedStoredAndShown) {
  e2e::OffscreenScreen screen;
  ASSERT_TRUE(screen.opened());
  auto& music = *MusicManager::instance->GetComponent<engine::AudioSource>();
  ASSERT_TRUE(music.isPlaying());
  ASSERT_TRUE(e2e::TapButton(h, "SettingsButton"));
  EXPECT_TRUE(Shown<SettingsPanel>());
  EXPECT_EQ(TextOf("LanguageButton"), "English");
  const e2e::Image settings = screen.Shoot("menu_settings.png");
  ASSERT_TRUE(settings);

  ASSERT_TRUE(e2e::TapButton(h, "MusicToggle"));
  EXPECT_FALSE(music.isPlaying());
  EXPECT_FALSE(DataManager::GetBool(SaveKeys::musicEnabled, true));
  ASSERT_TRUE(e2e::TapButton(h, "LanguageButton"));
  EXPECT_EQ(engine::Localization::Get().currentLanguage(), "Vietnamese");
  EXPECT_EQ(TextOf("LanguageButton"), "Vietnamese");
  ASSERT_TRUE(e2e::TapButton(h, "SettingsCloseButton"));
  EXPECT_FALSE(Shown<SettingsPanel>());

  EXPECT_EQ(TextOf("PlayButton"), "Chơi");
  EXPECT_EQ(TextOf("CampaignTab"), "Chiến dịch");
  EXPECT_EQ(TextOf("ChapterLabel"), "Chương 1: Con đường xanh");
  EXPECT_EQ(TextOf("LevelLabel"), "Màn 1");
  const e2e::Image vietnamese = screen.Shoot("menu_vietnamese.png");
  ASSERT_TRUE(vietnamese);
  EXPECT_GT(e2e::ColourCount(vietnamese.get(), 6), 8u);

  // Back on: the track starts again.
  ASSERT_TRUE(e2e::TapButton(h, "SettingsButton"));
  ASSERT_TRUE(e2e::TapButton(h, "MusicToggle"));
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

TEST_F(MainMenu, ARunLeftFromTheInRunSettingsDropsItsCoinsAndReturnsToTheMenu) {
  ASSERT_TRUE(e2e::PlayToFightDay(h));
  EXPECT_EQ(GameStateManager::instance->currentGameState(), GameState::Gameplay);
  EXPECT_TRUE(Shown<GamePanel>());
  EXPECT_FALSE(Shown<MainPanel>());
  CurrencyManager& coins = *CurrencyManager::instance;
  const int banked = coins.GetAmount(*coins.DefaultCurrency());
  coins.AddRunDefaultCurrency(25);  // the spoils of the run so far

  ASSERT_TRUE(e2e::TapButton(h, "SettingsButton"));
  EXPECT_TRUE(Shown<SettingsGameplayPanel>());
  ASSERT_TRUE(e2e::TapButton(h, "LeaveButton"));
  ASSERT_TRUE(h.RunUntil([] {
    return GameStateManager::instance->currentGameState() == GameState::MainMenu &&
           !LevelManager::instance->IsLoading();
  })) << h.LogText();
  EXPECT_TRUE(Shown<MainPanel>());
  EXPECT_FALSE(Shown<GamePanel>());
  EXPECT_FALSE(Shown<SettingsGameplayPanel>());
  EXPECT_EQ(coins.GetDefaultRunAmount(), 0);
  EXPECT_EQ(coins.GetAmount(*coins.DefaultCurrency()), banked) << "nothing is banked";
  EXPECT_GE(DataManager::GetInt(SaveKeys::longestDaySurvived, -1), 0) << "the day reached is kept";
  EXPECT_TRUE(e2e::Tappable("PlayButton"));
}

// A player who has reached chapter 3 is shown the two heroes it unlocked, claims both, then picks
// the second hero on the characters tab, whom the next fight fields.
TEST(MainMenuReturningPlayer, ClaimsTheUnlockedHeroesAndPicksOneForTheNextFight) {
  engine::testing::Harness h;
  DataManager::SetInt(SaveKeys::currentLevel, 2);
  ASSERT_TRUE(e2e::BootToMainMenu(h));
  auto& roster = *PlayableCharactersManager::instance;
  ASSERT_TRUE(e2e::TapButton(h, "ClaimButton"));
  EXPECT_EQ(roster.CurrentCharacter()->name, "Brann");
  ASSERT_TRUE(e2e::TapButton(h, "ClaimButton"));
  EXPECT_EQ(roster.CurrentCharacter()->name, "Sefa");
  EXPECT_FALSE(e2e::Tappable("ClaimButton")) << "the presentation is over";

  ASSERT_TRUE(e2e::TapButton(h, "CharactersTab"));
  ASSERT_TRUE(e2e::TapButton(h, "Hero1"));
  EXPECT_EQ(roster.CurrentCharacter()->name, "Brann");
  EXPECT_EQ(DataManager::GetInt(SaveKeys::playableCharacterID, -1), 1);
  ASSERT_TRUE(e2e::TapButton(h, "CampaignTab"));
  ASSERT_TRUE(e2e::StartFight(h));
  EXPECT_EQ(PlayerStatsManager::instance->GetMaxHealth(), roster.CurrentCharacter()->maxHealth);
}

}  // namespace
