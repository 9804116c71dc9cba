// How the main menu and the chapter map look to a player at 540 x 960, reached through the real
// buttons and checked by their pixels: the menu hides the level's board, also while the camera
// swings back to it from a run; its titles stay readable over a passing cloud, the cart behind the
// hero stands whole and the hero's health bar and shield show only in a run; a run starts on the
// ground with the hero in view; a next day pressed before a won fight's level-up still gets its
// pick; and every entry of the day log, in both languages, fits its rows and badge and scrolls
// fully into view, its win flash over the log and clear of the progress bar. Shots are kept in the
// build folder (run_screens_*.png).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/i18n/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/Board/Managers/BoardManager.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/Chapters/Views/EventEffectView.h"
#include "game/Experience/Managers/ExperienceManager.h"
#include "game/Perks/Managers/PerkManager.h"
#include "game/Utils/DataManager.h"
#include "tests/e2e/FightPlayer.h"
#include "tests/e2e/ScreenBounds.h"
#include "tests/e2e/Screenshot.h"
#include "tests/e2e/ShippedGame.h"
#include "tests/e2e/Taps.h"

namespace {

const e2e::Rgb kBackdrop{0x1F, 0x25, 0x40};  // the menu's and the map's backdrop below the world

engine::Rect RectOf(const engine::GameObject& o) { return o.GetComponent<engine::RectTransform>()->screenRect(); }
engine::Rect RectOf(const std::string& name) {
  const engine::GameObject* o = e2e::FindActive(name);
  if (!o) ADD_FAILURE() << name << " is not shown";
  return o ? RectOf(*o) : engine::Rect{};
}
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.xMin() >= outer.xMin() - 0.5f && inner.xMax() <= outer.xMax() + 0.5f &&
         inner.yMin() >= outer.yMin() - 0.5f && inner.yMax() <= outer.yMax() + 0.5f;
}
std::string TextOf(const std::string& name) {
  engine::GameObject* o = e2e::FindActive(name);
  return o ? o->GetComponent<engine::Text>()->text : "<" + name + " not shown>";
}

class RunScreens : public ::testing::Test {
 protected:
  // The chance under which the chapter's first random day is a passive event of three effects.
  engine::testing::Harness h{17};
  e2e::OffscreenScreen screen;

  e2e::Image Shoot(const std::string& name) {
    h.Step(2);
    e2e::Image shot = screen.Shoot("run_screens_" + name + ".png");
    EXPECT_TRUE(shot) << name << ": " << IMG_GetError();
    return shot;
  }

  // The main camera has come to rest on the live virtual camera (a change of screen blends it).
  bool CameraAtRest() {
    const engine::Camera* camera = engine::Camera::main();
    for (const char* name : {"MenuCamera", "GameplayCamera"}) {
      const engine::VirtualCamera* v = e2e::Find<engine::VirtualCamera>(name);
      if (!v || !v->IsLive()) continue;
      const engine::Vector3 at = camera->transform()->position(), wanted = v->TargetPosition();
      return std::abs(at.x - wanted.x) < 0.01f && std::abs(at.y - wanted.y) < 0.01f &&
             std::abs(camera->orthographicSize - v->orthographicSize) < 0.01f;
    }
    return false;
  }

  // Every board cell on the screen, outside the menu's controls, shows the backdrop: `backdrop`,
  // or, where a fading overlay tints the screen, the colour at the screen's left edge on its row
  // (outside the board, where only the backdrop can be).
  void ExpectBoardHidden(const e2e::Image& shot, const std::string& when, bool tinted = false) {
    ASSERT_TRUE(shot);
    const std::vector<engine::Rect> controls = {RectOf("PlayButton"), RectOf("TabBar"), RectOf("ChestProgressButton"),
                                                RectOf("Pointer")};
    const Game::BoardGrid& board = e2e::Board();
    int onScreen = 0;
    for (int x = 0; x < board.width(); ++x)
      for (int y = 0; y < board.height(); ++y) {
        if (!board(x, y)) continue;
        const engine::Vector2 at = e2e::ScreenOf(board(x, y)->transform()->position());
        if (at.x < 0 || at.y < 0 || at.x >= shot->w || at.y >= shot->h) continue;
        bool covered = false;
        for (const engine::Rect& r : controls) covered |= r.Contains(at);
        if (covered) continue;
        ++onScreen;
        const e2e::Rgb backdrop = tinted ? e2e::PixelAt(shot.get(), {1, at.y}) : kBackdrop;
        EXPECT_EQ(e2e::PixelAt(shot.get(), at), backdrop) << when << ": the board's cell " << x << "," << y;
      }
    if (!tinted) {
      EXPECT_GT(onScreen, 0) << when << ": the board lies under the menu's screen";
    }
  }

  // The cart behind the hero stands whole on the screen.
  void ExpectCartWhole(const std::string& when) {
    const engine::Rect cart = e2e::ScreenBounds(*e2e::FindActive("Cart"));
    EXPECT_GE(cart.xMin(), 4) << when << ": the cart's left end on the screen";
    EXPECT_LE(cart.xMax(), e2e::ScreenOf(e2e::FindActive("Hero")->transform()->position()).x) << when;
  }

  // The red of the hero's health bar and the blue of its shield badge under the hero, counted.
  int HeroBarPixels(const e2e::Image& shot) {
    const engine::Vector2 under = e2e::ScreenOf(e2e::FindActive("Hero")->transform()->position());
    const engine::Rect below{under.x - 100, under.y - 90, 200, 80};
    return e2e::CountIn(shot.get(), below, [](const e2e::Rgb& p) {
      return (p.r > 180 && p.g < 100 && p.b < 100) || (p.b > 200 && p.r < 120 && p.g > 100);
    });
  }

  // The hero and the ground stand in the world's strip above `panel`, on the screen.
  void ExpectHeroOnTheGround(const e2e::Image& shot, const engine::Rect& panel, const std::string& when) {
    ASSERT_TRUE(shot);
    engine::GameObject* heroObject = e2e::FindActive("Hero");  // the level's hero, in the menu too
    ASSERT_NE(heroObject, nullptr) << when;
    const engine::Vector3 feet = heroObject->transform()->position();
    const engine::Vector2 hero = e2e::ScreenOf(feet + engine::Vector3{0, 0.5f, 0});
    const engine::Vector2 ground = e2e::ScreenOf(engine::Vector3{0, 1.6f, 0});  // the path under the hero
    EXPECT_GT(ground.y, panel.yMax()) << when << ": the ground above the panel";
    EXPECT_GT(hero.y, panel.yMax()) << when << ": the hero above the panel";
    const e2e::Rgb soil = e2e::PixelAt(shot.get(), ground);
    EXPECT_TRUE(soil.r > soil.b + 20) << when << ": the ground's soil, not the sky: " << soil.r << "," << soil.g << ","
                                      << soil.b;
    const e2e::Rgb body = e2e::PixelAt(shot.get(), hero);
    EXPECT_TRUE(body.g > body.b) << when << ": the hero's green coat: " << body.r << "," << body.g << "," << body.b;
  }

  // Each shown effect row of the entry `entry`: its value's white text inside its own row, none
  // over any icon or in the gaps between rows, and the row inside the log's view.
  void ExpectRowsApart(const e2e::Image& shot, const engine::GameObject& entry, size_t rows, const std::string& what) {
    ASSERT_TRUE(shot);
    std::vector<Game::EventEffectView*> shown;
    for (auto* row : entry.GetComponentsInChildren<Game::EventEffectView>()) shown.push_back(row);
    ASSERT_EQ(shown.size(), rows) << what;
    const engine::Rect view = RectOf("LogView");
    for (size_t k = 0; k < shown.size(); ++k) {
      const engine::Rect row = RectOf(*shown[k]->gameObject());
      const engine::Rect icon = RectOf(*shown[k]->icon->gameObject());
      const engine::Rect value = RectOf(*shown[k]->effectText->gameObject());
      EXPECT_TRUE(Inside(row, view)) << what << ": row " << k << " inside the log";
      EXPECT_GT(e2e::CountIn(shot.get(), value, e2e::White), 8) << what << ": row " << k << "'s value shown";
      EXPECT_EQ(e2e::CountIn(shot.get(), icon, e2e::White), 0) << what << ": text over row " << k << "'s icon";
      if (k + 1 < shown.size()) {
        const engine::Rect next = RectOf(*shown[k + 1]->gameObject());
        const engine::Rect gap{row.xMax(), row.yMin(), next.xMin() - row.xMax() + 2, row.height};
        EXPECT_EQ(e2e::CountIn(shot.get(), gap, e2e::White), 0) << what << ": row " << k << "'s text runs on";
      }
    }
  }

  // Waits until the log has scrolled to its end.
  void WaitForTheLogsEnd() {
    auto* scroll = e2e::FindActive("LogView")->GetComponent<engine::ScrollRect>();
    ASSERT_TRUE(h.RunUntil([&] { return scroll->verticalNormalizedPosition() <= 0.001f; }, 120));
  }

  engine::GameObject& LastEntry() {
    engine::Transform* content = e2e::FindActive("LogContent")->transform();
    return *content->GetChild(content->childCount() - 1)->gameObject();
  }
};

TEST_F(RunScreens, TheMainMenuHidesTheLevelsBoardAtBootWhileTheCameraSwingsBackFromARunAndAtRest) {
  ASSERT_TRUE(e2e::BootToMainMenu(h));
  ASSERT_TRUE(h.RunUntil([&] { return CameraAtRest(); }, 120));
  const engine::Rect menuPanel{0, 0, 540, RectOf("MenuBackdrop").yMax()};
  {
    const e2e::Image shot = Shoot("main_menu");
    ExpectBoardHidden(shot, "at boot");
    ExpectHeroOnTheGround(shot, menuPanel, "at boot");
  }

  // Into a run, far enough for the gameplay camera to frame it, and out again through the in-run
  // settings: every second frame of the camera's swing back to the menu hide the board.
  ASSERT_TRUE(e2e::TapButton(h, "PlayButton"));
  ASSERT_TRUE(e2e::TapButton(h, "NextDayButton"));
  ASSERT_TRUE(h.RunUntil([&] { return CameraAtRest(); }, 120));
  ASSERT_TRUE(e2e::TapButton(h, "SettingsButton"));
  ASSERT_TRUE(e2e::TapButton(h, "LeaveButton"));
  ASSERT_TRUE(h.RunUntil(
      [] { return Game::GameStateManager::instance->currentGameState() == Game::GameState::MainMenu; }, 600));
  int swing = 0;
  for (; swing < 200 && !CameraAtRest(); swing += 2) {  // each shot steps two frames
    ExpectBoardHidden(Shoot("main_menu_swing"), "frame " + std::to_string(swing) + " of the swing back", true);
  }
  EXPECT_GT(swing, 6) << "the camera swings back";
  ASSERT_TRUE(h.RunUntil(
      [&] {
        return Game::GameStateManager::instance->currentGameState() == Game::GameState::MainMenu &&
               !Game::LevelManager::instance->IsLoading() && e2e::Tappable("PlayButton") && CameraAtRest();
      },
      600))
      << h.LogText();
  const e2e::Image shot = Shoot("main_menu_after_run");
  EXPECT_EQ(e2e::FindActive("LogView"), nullptr) << "the day log stays with the map";
  ExpectBoardHidden(shot, "back from a run");
  ExpectHeroOnTheGround(shot, menuPanel, "back from a run");
}

// A cloud drifting behind the menu's chapter title leaves it on its dark plate, and the titles
// below it stand clear of the clouds; the cart behind the hero is whole and the hero wears no
// health bar or shield in the menu (they come with the run).
TEST_F(RunScreens, TheMenusTitlesStayReadableOverACloudTheCartIsWholeAndTheHerosBarsWaitForTheRun) {
  ASSERT_TRUE(e2e::BootToMainMenu(h));
  ASSERT_TRUE(h.RunUntil([&] { return CameraAtRest(); }, 120));
  EXPECT_EQ(TextOf("LongestDayLabel"), "Farthest: day 1") << "a new player stands at the first day";

  std::vector<engine::Rect> clouds;
  const auto findClouds = [&] {
    clouds.clear();
    for (const char* layer : {"Clouds0", "Clouds1"}) {
      engine::Transform* t = e2e::FindActive(layer)->transform();
      for (int k = 0; k < t->childCount(); ++k) clouds.push_back(e2e::ScreenBounds(*t->GetChild(k)->gameObject()));
    }
  };
  // The upper edge of the chapter title's rectangle, above its letters, where a cloud lies behind.
  const engine::Rect title = RectOf("ChapterLabel");
  const engine::Rect edge{title.x, title.yMax() - 3, title.width, 2};
  engine::Rect behind;
  ASSERT_TRUE(h.RunUntil(
      [&] {
        findClouds();
        for (const engine::Rect& cloud : clouds) {
          behind = engine::Rect::Intersect(edge, cloud);
          if (behind.width > 20 && behind.height > 1) return true;
        }
        return false;
      },
      60 * 60))
      << "no cloud passes the title";
  const e2e::Image shot = Shoot("main_menu_cloud");
  ASSERT_TRUE(shot);
  EXPECT_EQ(e2e::CountIn(shot.get(), behind, [](const e2e::Rgb& p) { return p.r > 150 || p.g > 150 || p.b > 170; }), 0)
      << "a light cloud right behind the title's white letters";
  findClouds();
  for (const char* below : {"LevelLabel", "LongestDayLabel"}) {
    for (const engine::Rect& cloud : clouds) EXPECT_GE(cloud.yMin(), RectOf(below).yMax()) << below << " under a cloud";
  }
  ExpectCartWhole("in the menu");
  EXPECT_EQ(HeroBarPixels(shot), 0) << "the hero's bars in the menu";

  ASSERT_TRUE(e2e::TapButton(h, "PlayButton"));
  ASSERT_TRUE(h.RunUntil([&] { return CameraAtRest(); }, 120));
  EXPECT_GT(HeroBarPixels(Shoot("run_start_bars")), 40) << "the hero's bars in the run";
  ExpectCartWhole("in the run");
}

TEST_F(RunScreens, ARunStartsOnTheGroundWithTheHeroInViewBeforeItsFirstDayWhichIsDayOne) {
  ASSERT_TRUE(e2e::BootToMainMenu(h));
  ASSERT_TRUE(e2e::TapButton(h, "PlayButton"));
  // The camera moves from the menu's framing to the map's; the next-day button waits for no one.
  EXPECT_TRUE(e2e::Tappable("NextDayButton"));
  ASSERT_TRUE(h.RunUntil([&] { return CameraAtRest(); }, 60)) << "the camera comes to rest within a second";
  {
    const e2e::Image shot = Shoot("run_start");
    ExpectHeroOnTheGround(shot, RectOf("MapBackdrop"), "the run's start");
    EXPECT_EQ(TextOf("DayLabel"), "Day 0") << "no day under way yet";
    EXPECT_GT(e2e::CountIn(shot.get(), RectOf("DayLabel"), [](const e2e::Rgb& p) { return p.r > 200 && p.b < 120; }),
              40)
        << "the gold day label";
  }

  ASSERT_TRUE(e2e::TapButton(h, "NextDayButton"));
  h.StepSeconds(1);
  EXPECT_EQ(Game::ChapterManager::instance->dayNumber(), 0);
  EXPECT_EQ(TextOf("DayLabel"), "Day 1") << "the first day";
  engine::Transform* content = e2e::FindActive("LogContent")->transform();
  ASSERT_EQ(content->childCount(), 3) << "the opening line, the day's marker and its entry";
  EXPECT_EQ(content->GetChild(1)->gameObject()->GetComponentInChildren<engine::Text>()->text, "Day 1");
  ExpectHeroOnTheGround(Shoot("first_day"), RectOf("MapBackdrop"), "the first day");
}

TEST_F(RunScreens, AWonFightsRewardEntryShowsItsExperienceAndGoldApartInsideTheLog) {
  ASSERT_TRUE(e2e::BootToMainMenu(h));
  ASSERT_TRUE(e2e::StartFight(h));
  ASSERT_TRUE(e2e::PlayFight(h)) << h.LogText();
  ASSERT_EQ(Game::GameStateManager::instance->currentGameState(), Game::GameState::Gameplay) << "the fight is won";
  h.StepSeconds(1.5f);                    // the fight's experience is paid over a second
  for (int pick = 0; pick < 3; ++pick) {  // a level-up on the way: its first perk
    ASSERT_TRUE(h.RunUntil([] { return e2e::Tappable("CardButton") || e2e::Tappable("NextDayButton"); }, 600));
    if (!e2e::Tappable("CardButton")) break;
    ASSERT_TRUE(e2e::TapButton(h, "CardButton"));
    h.StepSeconds(1.5f);
  }
  ASSERT_TRUE(e2e::Tappable("NextDayButton"));
  WaitForTheLogsEnd();
  const e2e::Image shot = Shoot("fight_reward");
  EXPECT_TRUE(Inside(RectOf(LastEntry()), RectOf("LogView"))) << "the reward entry inside the log";
  ExpectRowsApart(shot, LastEntry(), 2, "the fight's reward entry");
}

// A run left once its log has scrolled down, then started again: the fresh log's opening line
// stands at the top of the log's view, not scrolled out of it.
TEST_F(RunScreens, ARunStartedAgainAfterALongLogShowsTheChaptersOpeningLineInTheLog) {
  ASSERT_TRUE(e2e::BootToMainMenu(h));
  ASSERT_TRUE(e2e::TapButton(h, "PlayButton"));
  ASSERT_TRUE(e2e::TapButton(h, "NextDayButton"));
  ASSERT_TRUE(e2e::TapButton(h, "NextDayButton"));
  ASSERT_TRUE(e2e::TapButton(h, "NextDayButton"));  // the chapter's fixed choice
  ASSERT_TRUE(h.RunUntil([] { return e2e::Tappable("OptionA"); }, 120));
  WaitForTheLogsEnd();
  ASSERT_GT(RectOf("LogContent").height, RectOf("LogView").height) << "a log longer than its view";
  ASSERT_TRUE(e2e::TapButton(h, "SettingsButton"));
  ASSERT_TRUE(e2e::TapButton(h, "LeaveButton"));
  ASSERT_TRUE(e2e::TapButton(h, "PlayButton"));
  h.StepSeconds(1);
  engine::Transform* content = e2e::FindActive("LogContent")->transform();
  ASSERT_EQ(content->childCount(), 1) << "the opening line alone";
  const engine::GameObject& opening = *content->GetChild(0)->gameObject();
  EXPECT_TRUE(Inside(RectOf(opening), RectOf("LogView"))) << "the opening line inside the log's view";
  EXPECT_GT(e2e::CountIn(Shoot("run_again").get(), RectOf(opening), e2e::White), 40) << "its text on the screen";
}

// The next-day button is pressable as soon as the map returns after a won fight, before the
// fight's experience is counted in. Pressed at once, and the next fight started at once, the
// level-up still opens over the fight, its pick is taken, and the fight plays on to its end.
TEST_F(RunScreens, ANextDayPressedBeforeAWonFightsLevelUpStillOffersItsPickAndTheNextFightPlaysOn) {
  ASSERT_TRUE(e2e::BootToMainMenu(h));
  ASSERT_TRUE(e2e::StartFight(h));
  ASSERT_TRUE(e2e::PlayFight(h)) << h.LogText();
  Game::ExperienceManager& experience = *Game::ExperienceManager::instance;
  ASSERT_TRUE(e2e::TapButton(h, "NextDayButton"));
  EXPECT_EQ(experience.level(), 0) << "pressed before the level-up";
  ASSERT_TRUE(e2e::TapButton(h, "FightButton"));
  ASSERT_TRUE(h.RunUntil([] { return e2e::Tappable("CardButton"); }, 600)) << "the level-up never opened";
  EXPECT_EQ(experience.level(), 1);
  ASSERT_TRUE(e2e::TapButton(h, "CardButton"));
  EXPECT_EQ(Game::PerkManager::instance->perksOwned.size(), 1u) << "the pick taken";
  h.StepSeconds(1);
  EXPECT_FALSE(e2e::Tappable("CardButton")) << "the popup closed";
  ASSERT_TRUE(h.RunUntil([] { return e2e::At(Game::TurnStep::PlayerInput) && e2e::BoardFull(); }, 600));
  EXPECT_TRUE(e2e::PlayFight(h)) << "the fight takes links to its end\n" << h.LogText();
}

class RunScreensIn : public RunScreens, public ::testing::WithParamInterface<const char*> {};

TEST_P(RunScreensIn, ThePassiveEntryItsBadgeAndFlashTheChoiceAndItsRewardFitAndScrollFullyIntoTheLog) {
  Game::DataManager::SetString(engine::Localization::kLanguageKey, GetParam());
  ASSERT_TRUE(e2e::BootToMainMenu(h));
  const std::string language = GetParam();
  ASSERT_TRUE(e2e::TapButton(h, "PlayButton"));
  ASSERT_TRUE(e2e::TapButton(h, "NextDayButton"));  // the first day: a quiet road
  ASSERT_TRUE(e2e::TapButton(h, "NextDayButton"));  // a random day: the healing herbs
  h.StepSeconds(0.5f);
  {
    const e2e::Image shot = Shoot("passive_flash_" + language);
    ASSERT_TRUE(shot);
    const engine::Rect flash = RectOf("FlashMinorWin"), view = RectOf("LogView");
    EXPECT_TRUE(Inside(flash, view)) << "the win flash over the log";
    EXPECT_EQ(engine::Rect::Intersect(flash, RectOf("ChapterProgressBar")).width, 0) << "clear of the bar";
    EXPECT_GT(e2e::CountIn(shot.get(), flash, [](const e2e::Rgb& p) { return p.g > 200 && p.r < 180; }), 40)
        << "its green text";
  }
  WaitForTheLogsEnd();
  h.StepSeconds(1.1f);  // past the win flash
  {
    const e2e::Image shot = Shoot("passive_event_" + language);
    ExpectRowsApart(shot, LastEntry(), 3, "the passive entry");
    ASSERT_TRUE(shot);
    const engine::Rect badge = RectOf("BadgeMinorWin");
    const engine::Rect below{badge.x, badge.y - 40, badge.width, 40};
    auto green = [](const e2e::Rgb& p) { return p.g > 180 && p.r < 190 && p.b < 190; };
    EXPECT_TRUE(Inside(badge, RectOf(LastEntry()))) << "the entry's badge inside it";
    EXPECT_GT(e2e::CountIn(shot.get(), badge, green), 20) << "the badge's text";
    EXPECT_EQ(e2e::CountIn(shot.get(), below, green), 0) << "the badge's text on one line";
  }

  ASSERT_TRUE(e2e::TapButton(h, "NextDayButton"));  // the chapter's fixed choice
  ASSERT_TRUE(h.RunUntil([] { return e2e::Tappable("OptionA") && e2e::Tappable("OptionB"); }, 120));
  WaitForTheLogsEnd();
  {
    const e2e::Image shot = Shoot("choice_" + language);
    ASSERT_TRUE(shot);
    const engine::Rect view = RectOf("LogView");
    EXPECT_GT(RectOf("LogContent").height, view.height) << "a log longer than its view";
    for (const char* option : {"OptionA", "OptionB"}) {
      const engine::Rect button = RectOf(option);
      EXPECT_TRUE(Inside(button, view)) << option << " inside the log";
      for (float at : {0.12f, 0.88f}) {
        EXPECT_EQ(e2e::PixelAt(shot.get(), {button.x + button.width * 0.05f, button.y + button.height * at}),
                  (e2e::Rgb{0x4A, 0x57, 0x84}))
            << option << " at " << at << " of its height";
      }
    }
  }

  ASSERT_TRUE(e2e::TapButton(h, "OptionA"));
  WaitForTheLogsEnd();
  ASSERT_TRUE(e2e::Tappable("NextDayButton") || h.RunUntil([] { return e2e::Tappable("NextDayButton"); }, 90));
  const e2e::Image shot = Shoot("choice_reward_" + language);
  EXPECT_TRUE(Inside(RectOf(LastEntry()), RectOf("LogView"))) << "the reward entry inside the log";
  ExpectRowsApart(shot, LastEntry(), 1, "the reward entry");
}

INSTANTIATE_TEST_SUITE_P(Languages, RunScreensIn, ::testing::Values("English", "Vietnamese"),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
