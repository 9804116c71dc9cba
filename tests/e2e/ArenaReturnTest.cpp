// Back in the main menu from the arena, through its victory and defeat panels' exits: nothing of
// the arena stays on screen (no enemy's health bar or status badge over the menu's world, no
// loading label once the level is in, also over the settings panel) and the tab bar singles out
// the campaign, whose screen shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/Enemies/Enemy.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Health/Views/HealthBar.h"
#include "game/Levels/Managers/LevelManager.h"
#include "tests/e2e/ArenaPlayer.h"
#include "tests/e2e/FightPlayer.h"
#include "tests/e2e/Screenshot.h"
#include "tests/e2e/ShippedGame.h"
#include "tests/e2e/Taps.h"

namespace {

const e2e::Rgb kBarBack{0x1B, 0x1F, 0x2E};      // an empty health bar
const e2e::Rgb kBarFill{0xE0, 0x48, 0x3E};      // its red fill
const e2e::Rgb kTabActive{0xF5, 0xC5, 0x42};    // the selected tab
const e2e::Rgb kTabInactive{0x3A, 0x42, 0x66};  // the others

struct ExitCase {
  const char* name;
  bool win;  // the wave won (victory panel) or lost (defeat panel)
};

class LeavingTheArena : public ::testing::TestWithParam<ExitCase> {
 protected:
  // The menu is in and its loading overlay has faded away.
  static bool MenuSettled() {
    auto* overlay = e2e::Find<engine::CanvasGroup>("LevelLoadingScreen");
    return Game::GameStateManager::instance->currentGameState() == Game::GameState::MainMenu &&
           !Game::LevelManager::instance->IsLoading() && overlay && overlay->alpha == 0;
  }
  static e2e::Rgb TabColour(const e2e::Image& shot, const char* tab) {
    const engine::Vector2 c = e2e::CentreOf(*e2e::FindActive(tab));
    return e2e::PixelAt(shot.get(), {c.x - 50, c.y + 30});  // off the icon, inside the button
  }
  // The light pixels of the middle of the loading label's text, where it would be drawn.
  static int LoadingLabelPixels(const e2e::Image& shot) {
    const engine::Rect label = e2e::Find<engine::RectTransform>("LevelLoadingScreen")->screenRect();
    const engine::Vector2 c = label.center();
    return e2e::CountIn(shot.get(), {c.x - 50, c.y - 20, 100, 40},
                        [](const e2e::Rgb& p) { return p.r > 120 && p.g > 120 && p.b > 120; });
  }

  engine::testing::Harness h;
};

TEST_P(LeavingTheArena, LeavesNoEnemyBarNoLoadingLabelAndSelectsTheCampaignTab) {
  e2e::ReturningPlayer(1);  // the arena opens at chapter 2
  ASSERT_TRUE(e2e::BootToMainMenu(h));
  e2e::OffscreenScreen screen;
  ASSERT_TRUE(screen.opened());
  ASSERT_TRUE(e2e::StartArenaWave(h));
  if (!GetParam().win) e2e::HeroHealth().SetCurrentHealth(0);  // the first turn ends in defeat
  ASSERT_TRUE(e2e::PlayArenaWave(h));
  ASSERT_EQ(Game::GameStateManager::instance->currentGameResult(),
            GetParam().win ? Game::GameResult::Success : Game::GameResult::Failure)
      << h.LogText();
  // Where the wave's health bars stand over the fight's world.
  std::vector<engine::Vector3> bars;
  for (const auto& enemy : Game::EnemiesManager::instance->enemies) {
    auto* bar = enemy->GetComponentInChildren<Game::HealthBar>();
    ASSERT_NE(bar, nullptr);
    bars.push_back(enemy->transform()->position() + engine::Vector3{0, 0.72f, 0});
  }
  ASSERT_FALSE(bars.empty());

  ASSERT_TRUE(e2e::TapButton(h, "ArenaExitButton", 240));
  ASSERT_TRUE(h.RunUntil(MenuSettled, 600)) << h.LogText();
  h.StepSeconds(1);  // the menu camera has come to rest
  const std::string name = GetParam().name;
  const e2e::Image menu = screen.Shoot("arena_left_" + name + ".png");
  ASSERT_TRUE(menu) << IMG_GetError();
  EXPECT_TRUE(Game::EnemiesManager::instance->enemies.empty());
  for (const engine::Vector3& at : bars) {
    const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(at);
    for (float dx : {-30.0f, 0.0f, 30.0f}) {
      const e2e::Rgb seen = e2e::PixelAt(menu.get(), {p.x + dx, p.y});
      EXPECT_FALSE(seen == kBarBack || seen == kBarFill) << "a health bar stays at " << p.x + dx << "," << p.y;
    }
  }
  EXPECT_EQ(LoadingLabelPixels(menu), 0) << "the loading label stays";
  EXPECT_EQ(TabColour(menu, "CampaignTab"), kTabActive);
  EXPECT_EQ(TabColour(menu, "ArenaTab"), kTabInactive);

  ASSERT_TRUE(e2e::TapButton(h, "SettingsButton"));
  h.StepSeconds(0.5f);
  const e2e::Image settings = screen.Shoot("arena_left_" + name + "_settings.png");
  ASSERT_TRUE(settings) << IMG_GetError();
  EXPECT_EQ(LoadingLabelPixels(settings), 0) << "the loading label shows over the settings";
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

INSTANTIATE_TEST_SUITE_P(ThroughEachPanel, LeavingTheArena,
                         ::testing::Values(ExitCase{"won", true}, ExitCase{"lost", false}),
                         [](const ::testing::TestParamInfo<ExitCase>& c) { return std::string(c.param.name); });

}  // namespace
