// The fight on a portrait screen, as a player sees it: the board centred across the screen, the
// hero, the cart behind it and every enemy whole on screen above the board, the hero on the left
// facing the wave, the hero's stats panel opaque over the sky; in a campaign fight that follows a
// day whose location the hero never reached, and in the arena. The arena's wave counter stands
// apart from the hero's level label.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Enemies/Config/EnemiesListConfig.h"
#include "game/Enemies/Enemy.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/Health/Health.h"
#include "game/Player/Managers/PlayerManager.h"
#include "game/Player/Player.h"
#include "tests/e2e/ArenaPlayer.h"
#include "tests/e2e/FightPlayer.h"
#include "tests/e2e/SavedProfile.h"
#include "tests/e2e/ScreenBounds.h"
#include "tests/e2e/Screenshot.h"
#include "tests/e2e/ShippedGame.h"
#include "tests/e2e/Taps.h"

namespace {

using e2e::ScreenBounds;

struct FightCase {
  const char* name;
  bool arena;
};

class FightLayout : public ::testing::TestWithParam<FightCase> {
 protected:
  // The chance under which chapter 1's first fight follows a choice whose location the hero is
  // still walking to when the next day is tapped.
  void SetUp() override {
    profile.Start(GetParam().arena ? [] { e2e::ReturningPlayer(1); } : std::function<void()>{}, 17);
  }

  e2e::SavedProfile profile{"fight_layout"};
};

TEST_P(FightLayout, TheBoardIsCentredTheFightersAndTheCartStandWholeAboveItAndTheStatsPanelIsOpaque) {
  engine::testing::Harness& h = profile.h();
  e2e::OffscreenScreen screen;
  ASSERT_TRUE(screen.opened());
  if (GetParam().arena) {
    ASSERT_TRUE(e2e::BootToMainMenu(h));
    ASSERT_TRUE(e2e::StartArenaWave(h));
  } else {
    ASSERT_TRUE(e2e::BootTheGame(h));
    ASSERT_TRUE(e2e::StartFight(h));
  }
  h.StepSeconds(1.5f);  // the camera has come to rest on the fight
  const e2e::Image shot = screen.Shoot(std::string("fight_layout_") + GetParam().name + ".png");
  ASSERT_TRUE(shot) << IMG_GetError();
  const float width = static_cast<float>(shot->w);

  // Along the row through the board's middle, the board's frame leaves equal margins of the
  // screen's background on both sides.
  const engine::Vector2 middle = e2e::ScreenOf(e2e::Board()({3, 2})->transform()->position());
  const e2e::Rgb background = e2e::PixelAt(shot.get(), {2, middle.y});
  float left = 0, right = width - 1;
  while (left < width && e2e::PixelAt(shot.get(), {left, middle.y}) == background) ++left;
  while (right > 0 && e2e::PixelAt(shot.get(), {right, middle.y}) == background) --right;
  ASSERT_LT(left, right) << "no board on the row";
  EXPECT_NEAR(left, width - 1 - right, 3) << "margins left " << left << ", right " << width - 1 - right;
  const float boardTop = e2e::ScreenOf(e2e::Board()({3, 5})->transform()->position()).y;

  const engine::Rect hero = ScreenBounds(*Game::PlayerManager::instance->GetPlayer()->gameObject());
  ASSERT_FALSE(Game::EnemiesManager::instance->enemies.empty());
  for (const auto& enemy : Game::EnemiesManager::instance->enemies) {
    const engine::Rect e = ScreenBounds(*enemy->gameObject());
    EXPECT_GE(e.xMin(), 0) << enemy->name();
    EXPECT_LE(e.xMax(), width) << enemy->name();
    EXPECT_GT(e.yMin(), boardTop) << enemy->name() << " above the board";
    EXPECT_GT(e.center().x, hero.xMax()) << enemy->name() << " faces the hero from the right";
    EXPECT_FALSE(e2e::PixelAt(shot.get(), e.center()) == background) << enemy->name() << " is drawn";
  }
  EXPECT_GE(hero.xMin(), 0) << "the hero whole on screen";
  EXPECT_GT(hero.yMin(), boardTop) << "the hero above the board";
  EXPECT_FALSE(e2e::PixelAt(shot.get(), hero.center()) == background) << "the hero is drawn";
  const engine::Rect cart = ScreenBounds(*e2e::FindActive("Cart"));
  EXPECT_GE(cart.xMin(), 4) << "the cart behind the hero whole on screen";
  EXPECT_LE(cart.xMax(), hero.center().x) << "the cart behind the hero";

  // The hero's stats panel is opaque: its empty corner beside the defence shows the panel's own
  // colour, whatever of the sky lies behind it.
  const engine::Rect hud = e2e::FindActive("HeroStatsHud")->GetComponent<engine::RectTransform>()->screenRect();
  const engine::Rect corner{hud.center().x + hud.width * 0.16f, hud.yMin() + hud.height * 0.12f, hud.width * 0.28f,
                            hud.height * 0.3f};
  EXPECT_EQ(e2e::CountIn(shot.get(), corner,
                         [](const e2e::Rgb& p) {
                           return !(p == e2e::Rgb{0x26, 0x2D, 0x4A});
                         }),
            0)
      << "the sky shows through the stats panel";

  if (GetParam().arena) {
    const auto rectOf = [](const char* name) {
      return e2e::FindActive(name)->GetComponent<engine::RectTransform>()->screenRect();
    };
    const engine::Rect counter = rectOf("ArenaWaveCounter"), level = rectOf("ExperienceLevelLabel");
    EXPECT_TRUE(counter.yMax() <= level.yMin() || counter.yMin() >= level.yMax() || counter.xMax() <= level.xMin() ||
                counter.xMin() >= level.xMax())
        << "the wave counter overlaps the level label";
    EXPECT_GT(e2e::CountIn(shot.get(), counter, [](const e2e::Rgb& p) { return p.r > 200 && p.g > 150 && p.b < 120; }),
              20)
        << "the counter's gold digits";
  }
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

INSTANTIATE_TEST_SUITE_P(CampaignAndArena, FightLayout,
                         ::testing::Values(FightCase{"campaign", false}, FightCase{"arena", true}),
                         [](const ::testing::TestParamInfo<FightCase>& c) { return std::string(c.param.name); });

}  // namespace

namespace {

// The colours covering at least 8 pixels of `r` in `shot` that `backdrop` does not show there:
// what the figures in front of the backdrop draw.
size_t ColoursOver(const e2e::Image& shot, const e2e::Image& backdrop, const engine::Rect& r) {
  std::set<std::tuple<int, int, int>> behind;
  std::map<std::tuple<int, int, int>, int> seen;
  for (float y = r.yMin(); y < r.yMax(); ++y)
    for (float x = r.xMin(); x < r.xMax(); ++x) {
      const e2e::Rgb b = e2e::PixelAt(backdrop.get(), {x, y}), p = e2e::PixelAt(shot.get(), {x, y});
      behind.insert({b.r, b.g, b.b});
      ++seen[{p.r, p.g, p.b}];
    }
  size_t n = 0;
  for (const auto& [colour, count] : seen) n += count >= 8 && !behind.count(colour);
  return n;
}

// Every enemy kind of the shipped chapters stands in the world (the menu's screens hidden), each
// a figure of several coloured parts in the look of the hero; killed, the whole figure fades.
TEST(EnemyFigures, EachKindIsAFigureOfSeveralPartsAndFadesWholeWhenKilled) {
  engine::testing::Harness h;
  ASSERT_TRUE(e2e::BootToMainMenu(h));
  e2e::OffscreenScreen screen;
  ASSERT_TRUE(screen.opened());
  e2e::Find<engine::Canvas>("UI")->gameObject()->SetActive(false);
  h.Step(2);
  const e2e::Image backdrop = screen.Shoot("enemy_figures_backdrop.png");
  ASSERT_TRUE(backdrop) << IMG_GetError();
  const auto* kinds = engine::Assets::Get<Game::EnemiesListConfig>("Chapter1Enemies");
  ASSERT_NE(kinds, nullptr);
  std::vector<Game::Enemy*> figures;
  for (size_t i = 0; i < kinds->enemies.size(); ++i) {
    const engine::Vector3 at = engine::Camera::main()->ScreenToWorldPoint(
        {90.0f + 180.0f * static_cast<float>(i % 3), 760.0f - 200.0f * static_cast<float>(i / 3), 0});
    engine::GameObject* enemy =
        engine::Instantiate(*kinds->enemies[i].prefab, {at.x, at.y, 0}, engine::Quaternion::identity());
    ASSERT_NE(enemy, nullptr) << kinds->enemies[i].name;
    figures.push_back(enemy->GetComponent<Game::Enemy>());
  }
  h.Step(2);
  const e2e::Image standing = screen.Shoot("enemy_figures.png");
  ASSERT_TRUE(standing) << IMG_GetError();
  std::vector<engine::Rect> bounds;
  for (Game::Enemy* enemy : figures) {
    bounds.push_back(ScreenBounds(*enemy->gameObject()));
    EXPECT_GE(ColoursOver(standing, backdrop, bounds.back()), 5u) << enemy->name() << ": a figure of several parts";
  }

  for (Game::Enemy* enemy : figures) enemy->health().SetCurrentHealth(0);
  h.StepSeconds(1.6f);  // past the dead fade's delay and time
  const e2e::Image dead = screen.Shoot("enemy_figures_dead.png");
  ASSERT_TRUE(dead) << IMG_GetError();
  for (size_t i = 0; i < figures.size(); ++i) {
    EXPECT_LE(ColoursOver(dead, backdrop, bounds[i]), 1u) << figures[i]->name() << ": every part faded";
  }
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

}  // namespace
