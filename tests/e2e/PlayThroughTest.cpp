// The shipped game from a new player's seat, through pointer events only: the main menu, every
// day of chapter 1 (a choice, a passive event, fights won with every gem kind, a level-up with its
// perk pick, the boss), the win panel, the second level and its tutorial, the game closed on a
// later day and started again with the run resumed from the popup, an evolution upgrade bought,
// two arena waves, the settings (music off, Vietnamese), and the window closed. Each screen is
// shot into the build folder (playthrough_*.png) and checked by its pixels.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Chapters/Config/DayEventConfig.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/Currency/Managers/CurrencyManager.h"
#include "game/Enemies/Enemy.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/Health/Views/HealthBar.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/Menu/Views/WinPanel.h"
#include "game/Perks/Managers/PerkManager.h"
#include "game/Player/Managers/PlayerStatsManager.h"
#include "game/Sound/Managers/MusicManager.h"
#include "tests/e2e/ArenaPlayer.h"
#include "tests/e2e/FightPlayer.h"
#include "tests/e2e/SavedProfile.h"
#include "tests/e2e/Screenshot.h"
#include "tests/e2e/ShippedGame.h"
#include "tests/e2e/Taps.h"

namespace {

using Game::GameState;

GameState State() { return Game::GameStateManager::instance->currentGameState(); }
Game::ChapterManager& Chapter() { return *Game::ChapterManager::instance; }
int Coins() { return Game::CurrencyManager::instance->GetAmount(*Game::CurrencyManager::instance->DefaultCurrency()); }
std::string TextOf(const std::string& name) {
  engine::GameObject* o = e2e::FindActive(name);
  engine::Text* text = o ? o->GetComponentInChildren<engine::Text>() : nullptr;
  return text ? text->text : "<" + name + " not shown>";
}
template <typename Event>
bool Today() {
  return Chapter().dayEvent() && dynamic_cast<Event*>(Chapter().dayEvent()) != nullptr;
}
// The menu is in and the level's loading overlay has faded out.
bool InMenu() {
  return State() == GameState::MainMenu && !Game::LevelManager::instance->IsLoading() &&
         e2e::Find<engine::CanvasGroup>("LevelLoadingScreen")->alpha == 0;
}

class PlayThrough : public ::testing::Test {
 protected:
  engine::testing::Harness& h() { return profile.h(); }

  // The screen as it is now, drawn offscreen and saved as playthrough_<n>_<name>.png.
  e2e::Image Shoot(const std::string& name) {
    e2e::OffscreenScreen screen;
    EXPECT_TRUE(screen.opened());
    h().Step(2);
    ++shots;
    const std::string number = (shots < 10 ? "0" : "") + std::to_string(shots);
    e2e::Image shot = screen.Shoot("playthrough_" + number + "_" + name + ".png");
    EXPECT_TRUE(shot) << name << ": " << IMG_GetError();
    return shot;
  }
  // The colour at the fraction `at` of the rectangle of the shown control `name`.
  static e2e::Rgb ColourIn(const e2e::Image& shot, const std::string& name, engine::Vector2 at = {0.1f, 0.5f}) {
    engine::GameObject* o = e2e::FindActive(name);
    if (!shot || !o) return {-1, -1, -1};
    const engine::Rect r = o->GetComponent<engine::RectTransform>()->screenRect();
    return e2e::PixelAt(shot.get(), {r.x + r.width * at.x, r.y + r.height * at.y});
  }
  // Each enemy of the fight under its full red health bar.
  static void ExpectEnemyBars(const e2e::Image& shot) {
    ASSERT_TRUE(shot);
    for (const auto& enemy : Game::EnemiesManager::instance->enemies) {
      const engine::Rect r =
          enemy->GetComponentInChildren<Game::HealthBar>()->GetComponent<engine::RectTransform>()->screenRect();
      EXPECT_EQ(e2e::PixelAt(shot.get(), {r.x + r.width * 0.3f, r.center().y}), (e2e::Rgb{0xE0, 0x48, 0x3E}));
    }
  }

  // A level-up's popup, once it has scaled in: its first card pressed (shot the first time).
  void PickPerk() {
    h().StepSeconds(1.2f);
    if (!levelUpShot) {
      levelUpShot = true;
      const e2e::Image shot = Shoot("level_up");
      EXPECT_EQ(ColourIn(shot, "CardButton", {0.08f, 0.5f}), (e2e::Rgb{0x3B, 0x44, 0x68})) << "a perk card";
    }
    ASSERT_TRUE(e2e::TapButton(h(), "CardButton"));
  }

  // The chapter's days through the map's buttons until the level ends: each kind of screen shot
  // the first time it shows, every fight played with links of the gem kinds not linked yet.
  void PlayChapter() {
    std::set<std::string> seen;
    auto firstTime = [&](const std::string& screen) { return seen.insert(screen).second; };
    for (int taps = 0; taps < 80 && State() == GameState::Gameplay; ++taps) {
      ASSERT_TRUE(h().RunUntil(
          [] {
            return State() != GameState::Gameplay || e2e::Tappable("CardButton") || e2e::Tappable("FightButton") ||
                   e2e::Tappable("OptionA") || e2e::Tappable("NextDayButton");
          },
          600))
          << "day " << Chapter().dayNumber() << ": no button to press\n"
          << h().LogText();
      if (State() != GameState::Gameplay) break;
      if (e2e::Tappable("CardButton")) {
        PickPerk();
      } else if (e2e::Tappable("OptionA")) {
        if (firstTime("choice")) {
          h().StepSeconds(0.7f);  // the log has scrolled its options into view
          const e2e::Image shot = Shoot("choice");
          EXPECT_EQ(ColourIn(shot, "OptionA"), (e2e::Rgb{0x4A, 0x57, 0x84})) << "option A";
          EXPECT_EQ(ColourIn(shot, "OptionB"), (e2e::Rgb{0x4A, 0x57, 0x84})) << "option B";
        }
        ASSERT_TRUE(e2e::TapButton(h(), "OptionA"));
        ++choicesMade;
      } else if (e2e::Tappable("FightButton")) {
        const bool boss = Chapter().dayNumber() == static_cast<int>(Chapter().CurrentChapter()->days.size()) - 1;
        ASSERT_TRUE(e2e::EnterFight(h()));
        h().StepSeconds(1.5f);                        // the camera has come to rest on the fight
        if (e2e::Tappable("CardButton")) PickPerk();  // a level-up still waiting from the day before
        ASSERT_TRUE(h().RunUntil([] { return !e2e::FindActive("BannerView"); }, 300)) << "the boss banner stays";
        if (firstTime(boss ? "boss_fight" : "fight")) ExpectEnemyBars(Shoot(boss ? "boss_fight" : "fight"));
        for (int turn = 0; turn < 60 && !e2e::FightOver(); ++turn) {
          if (e2e::Tappable("CardButton")) {
            PickPerk();
          } else {
            ASSERT_TRUE(e2e::PlayTurn(h(), &gemKindsLinked)) << "day " << Chapter().dayNumber() << "\n"
                                                             << h().LogText();
          }
        }
        ASSERT_TRUE(e2e::FightOver());
        if (State() == GameState::Gameplay)
          ++fightsWon;
        else
          bossBeaten = Game::GameStateManager::instance->currentGameResult() == Game::GameResult::Success;
      } else {
        if (Today<Game::PassiveEvent>()) {
          ++passiveEvents;
          if (firstTime("passive")) {
            const e2e::Image shot = Shoot("passive_event");
            EXPECT_EQ(ColourIn(shot, "NextDayButton"), (e2e::Rgb{0x3F, 0x8F, 0x5A})) << "the next-day button";
          }
        } else if (firstTime("map")) {
          h().StepSeconds(1);  // the camera has come from the menu's framing to the map's
          const e2e::Image shot = Shoot("map");
          EXPECT_EQ(ColourIn(shot, "NextDayButton"), (e2e::Rgb{0x3F, 0x8F, 0x5A})) << "the next-day button";
        }
        ASSERT_TRUE(e2e::TapButton(h(), "NextDayButton"));
      }
    }
  }

  void SetUp() override {
    picked_ = Game::PerkManager::PerkAdded.Join([this](const Game::PerkConfig&) { ++perksPicked; });
  }
  void TearDown() override { Game::PerkManager::PerkAdded.Leave(picked_); }

  e2e::SavedProfile profile{"playthrough"};
  int shots = 0;
  std::set<std::string> gemKindsLinked;
  int fightsWon = 0, choicesMade = 0, passiveEvents = 0, perksPicked = 0;
  bool bossBeaten = false, levelUpShot = false;

 private:
  engine::EventToken picked_ = 0;
};

TEST_F(PlayThrough, ANewPlayerWalksTheFirstChapterTheNextLevelAResumeTheEvolutionTheArenaAndTheSettings) {
  // A new player: the main menu.
  // A chance under which the chapter's two random days bring a fight and a passive event.
  profile.Start(nullptr, 54);
  ASSERT_TRUE(e2e::BootTheGame(h()));
  ASSERT_EQ(State(), GameState::MainMenu);
  {
    const e2e::Image shot = Shoot("main_menu");
    EXPECT_EQ(ColourIn(shot, "PlayButton", {0.1f, 0.3f}), (e2e::Rgb{0x3D, 0xBE, 0x6B})) << "the play button";
    EXPECT_GT(e2e::ColourCount(shot.get(), 6), 8u);
  }

  // Chapter 1, day by day, to the win panel.
  ASSERT_TRUE(e2e::StartRun(h()));
  ASSERT_EQ(Game::LevelManager::instance->GetAbsoluteLevelID(), 0);
  PlayChapter();
  if (HasFatalFailure()) return;
  EXPECT_TRUE(bossBeaten) << h().LogText();
  EXPECT_GE(fightsWon, 1);
  EXPECT_GE(choicesMade, 1);
  EXPECT_GE(passiveEvents, 1);
  EXPECT_GE(perksPicked, 1) << "a level-up with its perk pick";
  EXPECT_EQ(gemKindsLinked,
            (std::set<std::string>{"GemAttack", "GemChain", "GemArea", "GemPoison", "GemDefence", "GemHeal"}));
  ASSERT_TRUE(Game::MenuManager::GetPanel<Game::WinPanel>()->IsEnabled());
  const int reward = Game::CurrencyManager::instance->GetDefaultRunAmount();
  EXPECT_GT(reward, 0);
  {
    const e2e::Image shot = Shoot("win_panel");
    EXPECT_EQ(ColourIn(shot, "Badge", {0.5f, 0.5f}), (e2e::Rgb{0xF5, 0xC5, 0x42})) << "the gold star";
    EXPECT_EQ(ColourIn(shot, "ContinueButton", {0.1f, 0.5f}), (e2e::Rgb{0x3C, 0xB3, 0x71})) << "the continue button";
  }
  const int coinsBefore = Coins();
  ASSERT_TRUE(e2e::TapButton(h(), "ContinueButton"));
  ASSERT_TRUE(h().RunUntil(InMenu, 600)) << h().LogText();
  EXPECT_EQ(Game::LevelManager::instance->GetAbsoluteLevelID(), 1) << "the next level";
  EXPECT_EQ(Coins(), coinsBefore + reward) << "the run's coins banked";
  // The chapter reached brings a new hero, presented first, and opens the heroes tab, singled out
  // until the player taps it (the arena tab, opened by the same chapter, waits for the next visit).
  ASSERT_TRUE(e2e::TapButton(h(), "ClaimButton"));
  ASSERT_TRUE(e2e::TapButton(h(), "CharactersTab"));
  ASSERT_TRUE(e2e::TapButton(h(), "CampaignTab"));

  // The next level opens with its tutorial; its first fight is won and a later day reached.
  ASSERT_TRUE(e2e::StartRun(h()));
  ASSERT_TRUE(h().RunUntil([] { return e2e::Tappable("TutorialBackdrop"); }, 120)) << h().LogText();
  {
    h().StepSeconds(0.7f);
    const e2e::Image shot = Shoot("tutorial");
    ASSERT_TRUE(shot);
    const engine::Rect box = e2e::FindActive("PromptBox")->GetComponent<engine::RectTransform>()->screenRect();
    EXPECT_GT(e2e::CountIn(shot.get(), box, e2e::White), 150) << "the prompt's text";
  }
  ASSERT_TRUE(e2e::MapToFightDay(h()));
  ASSERT_TRUE(e2e::TapButton(h(), "FightButton"));
  for (int step = 0; step < 80 && !e2e::FightOver(); ++step) {
    ASSERT_TRUE(h().RunUntil(
        [] {
          return e2e::FightOver() || e2e::Tappable("TutorialBackdrop") ||
                 (e2e::At(Game::TurnStep::PlayerInput) && e2e::BoardFull());
        },
        60 * 60))
        << h().LogText();
    if (e2e::Tappable("TutorialBackdrop")) {
      ASSERT_TRUE(e2e::ReadTutorialPrompt(h()));
    } else if (!e2e::FightOver()) {
      ASSERT_TRUE(e2e::PlayTurn(h()));
    }
  }
  ASSERT_EQ(State(), GameState::Gameplay) << "the tutorial's fight is won";
  ASSERT_TRUE(e2e::TapButton(h(), "NextDayButton"));
  h().StepSeconds(1);
  const int day = Chapter().dayNumber();
  ASSERT_GT(day, 1);
  const int health = e2e::HeroHealth().currentHealth();
  const int runCoins = Game::CurrencyManager::instance->GetDefaultRunAmount();

  // The game closed mid-run and started again: the popup resumes the run on that day.
  profile.Start();
  ASSERT_TRUE(e2e::BootToMainMenu(h()));
  ASSERT_TRUE(h().RunUntil([] { return e2e::Tappable("ResumeButton"); }, 120)) << "the run is offered back";
  {
    const e2e::Image shot = Shoot("restore_run_popup");
    EXPECT_EQ(ColourIn(shot, "ResumeButton", {0.1f, 0.5f}), (e2e::Rgb{0x3C, 0xB3, 0x71})) << "resume";
    EXPECT_EQ(ColourIn(shot, "CancelButton", {0.1f, 0.5f}), (e2e::Rgb{0xD9, 0x48, 0x5F})) << "cancel";
  }
  ASSERT_TRUE(e2e::TapButton(h(), "ResumeButton"));
  ASSERT_EQ(State(), GameState::Gameplay);
  EXPECT_EQ(Game::LevelManager::instance->GetAbsoluteLevelID(), 1);
  EXPECT_EQ(Chapter().dayNumber(), day);
  EXPECT_EQ(e2e::HeroHealth().currentHealth(), health);
  EXPECT_EQ(Game::CurrencyManager::instance->GetDefaultRunAmount(), runCoins);
  // The level-up earned before the game was closed is offered on the way back in.
  ASSERT_TRUE(h().RunUntil([] { return e2e::Tappable("CardButton"); }, 120)) << "the pending perk pick";
  const int picked = perksPicked;
  PickPerk();
  EXPECT_EQ(perksPicked, picked + 1);
  {
    const e2e::Image shot = Shoot("resumed_run");
    EXPECT_EQ(ColourIn(shot, "FightButton"), (e2e::Rgb{0xB8, 0x43, 0x3B})) << "the day's fight to start";
  }

  // Back to the menu from the in-run settings, and a max-health upgrade bought.
  ASSERT_TRUE(e2e::TapButton(h(), "SettingsButton"));
  ASSERT_TRUE(e2e::TapButton(h(), "LeaveButton"));
  ASSERT_TRUE(h().RunUntil(InMenu, 600)) << h().LogText();
  ASSERT_TRUE(e2e::TapButton(h(), "ArenaTab"));  // its unlock, singled out on this visit
  const int maxHealth = Game::PlayerStatsManager::instance->GetMaxHealth();
  const int coins = Coins();
  ASSERT_TRUE(e2e::TapButton(h(), "EvolutionTab"));
  ASSERT_TRUE(e2e::TapButton(h(), "MaxHealthButton"));
  EXPECT_EQ(Coins(), coins - 50) << "the first max-health upgrade's price";
  h().StepSeconds(1.5f);  // past the purchase effects
  {
    const e2e::Image shot = Shoot("evolution");
    EXPECT_EQ(ColourIn(shot, "EvolutionTreePanel", {0.02f, 0.5f}), (e2e::Rgb{0x14, 0x1A, 0x2E}))
        << "the tree's backdrop";
    EXPECT_GT(e2e::ColourCount(shot.get(), 4), 20u);
  }
  EXPECT_EQ(Game::PlayerStatsManager::instance->GetMaxHealth(), maxHealth + 10);
  ASSERT_TRUE(e2e::TapButton(h(), "EvolutionCloseButton"));

  // The arena: two waves from its tab.
  ASSERT_TRUE(e2e::StartArenaWave(h()));
  ExpectEnemyBars(Shoot("arena_fight"));
  ASSERT_TRUE(e2e::PlayArenaWave(h()));
  ASSERT_EQ(Game::GameStateManager::instance->currentGameResult(), Game::GameResult::Success) << h().LogText();
  ASSERT_TRUE(h().RunUntil([] { return e2e::Tappable("ArenaNextButton"); }, 240));  // the wave's coins counted in
  {
    const e2e::Image shot = Shoot("arena_won");
    EXPECT_EQ(TextOf("Reward"), "+20");
    EXPECT_EQ(ColourIn(shot, "ArenaNextButton", {0.1f, 0.5f}), (e2e::Rgb{0xB8, 0x45, 0x2F})) << "the next-wave button";
  }
  ASSERT_TRUE(e2e::TapButton(h(), "ArenaNextButton"));
  ASSERT_TRUE(h().RunUntil(e2e::InArenaFight, 600)) << h().LogText();
  EXPECT_EQ(Game::EnemiesManager::instance->waveID(), 1) << "the second wave";
  ASSERT_TRUE(e2e::PlayArenaWave(h()));
  ASSERT_TRUE(e2e::TapButton(h(), "ArenaExitButton", 240));  // the way home, won or lost
  ASSERT_TRUE(h().RunUntil(InMenu, 600)) << h().LogText();

  // The settings: music off and Vietnamese, shown in the menu.
  auto& music = *Game::MusicManager::instance->GetComponent<engine::AudioSource>();
  ASSERT_TRUE(e2e::TapButton(h(), "SettingsButton"));
  ASSERT_TRUE(e2e::TapButton(h(), "MusicToggle"));
  EXPECT_FALSE(music.isPlaying());
  ASSERT_TRUE(e2e::TapButton(h(), "LanguageButton"));
  {
    const e2e::Image shot = Shoot("settings");
    EXPECT_EQ(TextOf("LanguageButton"), "Vietnamese");
    EXPECT_GT(e2e::ColourCount(shot.get(), 6), 6u);
  }
  ASSERT_TRUE(e2e::TapButton(h(), "SettingsCloseButton"));
  EXPECT_EQ(TextOf("PlayButton"), "Chơi");
  h().StepSeconds(1.0f);  // the camera settled back on the menu's view after the arena
  {
    const e2e::Image shot = Shoot("menu_vietnamese");
    const e2e::Rgb play = ColourIn(shot, "PlayButton", {0.1f, 0.3f});
    EXPECT_TRUE(play.g > play.r + 80 && play.g > play.b + 40)
        << "the green play button: " << play.r << "," << play.g << "," << play.b;
  }
  EXPECT_EQ(h().errors(), 0) << h().LogText();

  // The window closed: the game quits, and the next start keeps the player's settings.
  h().runtime().RequestQuit();
  EXPECT_TRUE(h().runtime().quitRequested());
  profile.Start();
  ASSERT_TRUE(e2e::BootToMainMenu(h()));
  EXPECT_EQ(engine::Localization::Get().currentLanguage(), "Vietnamese");
  EXPECT_FALSE(Game::MusicManager::instance->GetComponent<engine::AudioSource>()->isPlaying());
  EXPECT_EQ(Game::LevelManager::instance->GetAbsoluteLevelID(), 1) << "the level reached";
  EXPECT_EQ(h().errors(), 0) << h().LogText();
}

}  // namespace
