// The evolution tree of the shipped game, played through its buttons: coins from the developer's
// coin button, the tree opened from the main menu, an upgrade bought, and the next fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "game/Currency/Views/CurrencyLabel.h"
#include "game/EvolutionTree/Views/EvolutionTreePanel.h"
#include "game/Health/Health.h"
#include "game/Player/Managers/PlayerManager.h"
#include "game/Player/Player.h"
#include "game/Utils/DataManager.h"
#include "tests/e2e/FightPlayer.h"
#include "tests/e2e/Screenshot.h"
#include "tests/e2e/ShippedGame.h"
#include "tests/e2e/Taps.h"

namespace {

Game::EvolutionTreePanel& Panel() { return *e2e::Find<Game::EvolutionTreePanel>("EvolutionTreePanel"); }

// The panel's descendant at `path` ("Bar/Fill"), null when there is none.
engine::Transform* UnderPanel(const std::string& path) {
  engine::Transform* t = Panel().transform();
  std::string rest = path;
  for (size_t slash; t && (slash = rest.find('/')) != std::string::npos; rest = rest.substr(slash + 1))
    t = t->Find(rest.substr(0, slash));
  return t ? t->Find(rest) : nullptr;
}

std::string TextUnder(const char* path) {
  engine::Transform* t = UnderPanel(path);
  return t ? t->gameObject()->GetComponent<engine::Text>()->text : "<missing " + std::string(path) + ">";
}

// Boots, takes 100 coins, opens the tree and (when `buy`) buys the first max-health upgrade with
// them, closes the tree, and fights: the hero's max health in that fight.
int MaxHealthInTheNextFight(bool buy) {
  engine::testing::Harness h;
  EXPECT_TRUE(e2e::BootToMainMenu(h));
  EXPECT_TRUE(e2e::OpenDebugOverlay(h));
  EXPECT_TRUE(e2e::TapButton(h, "TestCoinsButton"));
  EXPECT_TRUE(e2e::TapButton(h, "DebugCloseButton"));
  EXPECT_TRUE(e2e::TapButton(h, "EvolutionTab"));
  EXPECT_TRUE(Panel().IsEnabled());
  if (buy) {
    EXPECT_TRUE(e2e::TapButton(h, "MaxHealthButton"));
    EXPECT_EQ(Game::DataManager::GetInt("currencyAmount_Coins", -1), 50);
    EXPECT_EQ(TextUnder("MaxHealthButton/Value"), "+10");
  }
  EXPECT_TRUE(e2e::TapButton(h, "EvolutionCloseButton"));
  EXPECT_FALSE(Panel().IsEnabled());
  EXPECT_TRUE(e2e::StartFight(h));
  const int maxHealth =
      Game::PlayerManager::instance->GetPlayer()->gameObject()->GetComponent<Game::Health>()->maxHealth();
  EXPECT_EQ(h.errors(), 0) << h.LogText();
  return maxHealth;
}

TEST(Evolution, AMaxHealthUpgradeBoughtWithTheButtonsRaisesTheHerosMaxHealthInTheNextFight) {
  const int without = MaxHealthInTheNextFight(false);
  const int with = MaxHealthInTheNextFight(true);
  EXPECT_EQ(with, without + 10);  // the first max-health upgrade's bonus
}

TEST(Evolution, TheOpenTreeShowsTheRankTheBarTheTracksWithTheirPricesAndAPurchasesSparks) {
  engine::testing::Harness h;
  e2e::OffscreenScreen screen;
  ASSERT_TRUE(screen.opened());
  Game::DataManager::SetInt("currencyAmount_Coins", 70);
  ASSERT_TRUE(e2e::BootToMainMenu(h));
  h.Step(2);
  const e2e::Image menu = screen.Shoot("evolution_main_menu.png");
  ASSERT_TRUE(menu) << IMG_GetError();
  EXPECT_TRUE(e2e::TapButton(h, "EvolutionTab"));
  EXPECT_TRUE(e2e::TapButton(h, "MaxHealthButton"));  // 70 - 50: the next prices are out of reach
  h.Step(8);
  const e2e::Image sparks = screen.Shoot("evolution_purchase.png");
  ASSERT_TRUE(sparks) << IMG_GetError();
  h.StepSeconds(1.5f);  // past the purchase effects
  const e2e::Image shot = screen.Shoot("evolution_panel.png");
  ASSERT_TRUE(shot) << IMG_GetError();

  EXPECT_EQ(TextUnder("RankLabel"), "Recruit");
  EXPECT_EQ(TextUnder("Bar/NextTitle"), "Veteran");
  EXPECT_EQ(TextUnder("MaxHealthButton/Level"), "Level 1");
  EXPECT_EQ(TextUnder("MaxHealthButton/Price"), "75");
  EXPECT_EQ(TextUnder("DamageButton/Price"), "60");
  EXPECT_EQ(TextUnder("CoinBalance/CoinLabel"), "20");

  // The pixel at a fraction `at` of the rectangle of `control` (a name, or a path under the panel).
  auto pixelOf = [](const e2e::Image& image, const char* control, engine::Vector2 at = {0.5f, 0.5f}) {
    engine::Transform* t = UnderPanel(control);
    auto* rect = t ? t->gameObject()->GetComponent<engine::RectTransform>() : e2e::Find<engine::RectTransform>(control);
    const engine::Rect r = rect->screenRect();
    return e2e::PixelAt(image.get(), {r.x + r.width * at.x, r.y + r.height * at.y});
  };
  // In the menu: the evolution tab's plate, and its notification dot red, since 70 coins buy the
  // first max-health upgrade.
  EXPECT_EQ(pixelOf(menu, "EvolutionTab", {0.15f, 0.6f}), (e2e::Rgb{0x3A, 0x42, 0x66}));
  EXPECT_EQ(pixelOf(menu, "Notification"), (e2e::Rgb{0xE5, 0x48, 0x4D}));
  // The panel covers the menu; the bar's fill is gold on its first ninth, the track dark beyond.
  EXPECT_EQ(pixelOf(shot, "Bar/Fill", {0.05f, 0.5f}), (e2e::Rgb{0xF5, 0xC5, 0x42}));
  EXPECT_EQ(pixelOf(shot, "Bar/Fill", {0.6f, 0.5f}), (e2e::Rgb{0x0E, 0x12, 0x22}));
  EXPECT_EQ(pixelOf(shot, "EvolutionTreePanel", {0.02f, 0.5f}), (e2e::Rgb{0x14, 0x1A, 0x2E}));  // it covers the menu
  EXPECT_EQ(pixelOf(shot, "MaxHealthButton/Icon"), (e2e::Rgb{0xE5, 0x48, 0x4D}));  // the first track's heart
  EXPECT_GT(e2e::ColourCount(shot.get(), 4), 20u);
  // The track's sparks (pale gold) fly around its icon while the effect lasts, and are gone after.
  auto sparksAround = [](const e2e::Image& image, const char* control) {
    const engine::Rect r = UnderPanel(control)->gameObject()->GetComponent<engine::RectTransform>()->screenRect();
    int n = 0;
    for (float y = r.y - 40; y < r.y + r.height + 40; y += 2)
      for (float x = r.x - 40; x < r.x + r.width + 40; x += 2) {
        const e2e::Rgb p = e2e::PixelAt(image.get(), {x, y});
        n += p.r > 230 && p.g > 200 && p.b > 90 && p.b < 180;
      }
    return n;
  };
  EXPECT_GT(sparksAround(sparks, "MaxHealthButton/Icon"), 10);
  EXPECT_EQ(sparksAround(shot, "MaxHealthButton/Icon"), 0);
  EXPECT_EQ(sparksAround(sparks, "DamageButton/Icon"), 0);
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

// Nine purchases fill the first rank: the tree rises to the second, whose tracks start again from
// nothing (level 0, no bonus yet, their first prices), and both rank names above the bar stand
// whole on the screen.
TEST(Evolution, AFilledRankRisesToTheNextWithEmptyTracksAndBothRankNamesWholeOnTheScreen) {
  engine::testing::Harness h;
  e2e::OffscreenScreen screen;
  ASSERT_TRUE(screen.opened());
  ASSERT_TRUE(e2e::BootToMainMenu(h));
  ASSERT_TRUE(e2e::OpenDebugOverlay(h));
  for (int tap = 0; tap < 8; ++tap) ASSERT_TRUE(e2e::TapButton(h, "TestCoinsButton"));
  ASSERT_TRUE(e2e::TapButton(h, "DebugCloseButton"));
  ASSERT_TRUE(e2e::TapButton(h, "EvolutionTab"));
  for (const char* track : {"MaxHealthButton", "DamageButton", "DefenceButton"}) {
    for (int upgrade = 0; upgrade < 3; ++upgrade) ASSERT_TRUE(e2e::TapButton(h, track)) << track << " " << upgrade;
  }
  h.StepSeconds(1.5f);  // past the purchase effects
  const e2e::Image shot = screen.Shoot("evolution_next_rank.png");
  ASSERT_TRUE(shot) << IMG_GetError();

  EXPECT_EQ(TextUnder("RankLabel"), "Veteran");
  EXPECT_EQ(TextUnder("Bar/CurrentTitle"), "Veteran");
  EXPECT_EQ(TextUnder("Bar/NextTitle"), "Champion");
  EXPECT_EQ(TextUnder("Bar/CurrentTitleLevel"), "9");
  EXPECT_EQ(TextUnder("Bar/NextTitleLevel"), "18");
  const struct {
    const char* track;
    const char* price;
  } tracks[] = {{"MaxHealthButton", "150"}, {"DamageButton", "180"}, {"DefenceButton", "180"}};
  for (const auto& t : tracks) {
    EXPECT_EQ(TextUnder((std::string(t.track) + "/Level").c_str()), "Level 0") << t.track;
    EXPECT_EQ(TextUnder((std::string(t.track) + "/Value").c_str()), "+0") << t.track;
    EXPECT_EQ(TextUnder((std::string(t.track) + "/Price").c_str()), t.price) << t.track;
  }

  // Each title's letters are on the screen, and none touches the screen's edge on its side: a name
  // cut by the edge leaves letter pixels in the outermost columns.
  auto letters = [](const e2e::Rgb& p) { return p.r > 150 && p.g > 150 && p.b > 150; };
  const float width = static_cast<float>(shot->w);
  const struct {
    const char* title;
    float edge;  // the x of the outermost columns on the title's side
  } titles[] = {{"Bar/CurrentTitle", 0}, {"Bar/NextTitle", width - 4}};
  for (const auto& t : titles) {
    const engine::Rect r = UnderPanel(t.title)->gameObject()->GetComponent<engine::RectTransform>()->screenRect();
    const float left = std::max(r.xMin(), 0.0f), right = std::min(r.xMax(), width);
    EXPECT_GT(e2e::CountIn(shot.get(), {left, r.y, right - left, r.height}, letters), 20) << t.title;
    EXPECT_EQ(e2e::CountIn(shot.get(), {t.edge, r.y, 4, r.height}, letters), 0) << t.title << " cut by the edge";
  }
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

}  // namespace
