// The arena played from the main menu of the shipped game: the arena tab opened by its button,
// a wave won through links and its coins counted in, the next wave lost, the way back to the menu
// and the wave index still there after a restart; and screenshots of the arena tab's preview and
// of an arena fight.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Find.h"
#include "engine/ui/CameraImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "game/ArenaMode/Views/ArenaModeEnemiesPreview.h"
#include "game/ArenaMode/Views/ArenaModePanel.h"
#include "game/ArenaMode/Views/FailArenaPanel.h"
#include "game/ArenaMode/Views/WinArenaPanel.h"
#include "game/Currency/Managers/CurrencyManager.h"
#include "game/Enemies/Enemy.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/Health/Health.h"
#include "game/Health/Views/HealthBar.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/Player/Managers/PlayerManager.h"
#include "game/Player/Player.h"
#include "tests/e2e/ArenaPlayer.h"
#include "tests/e2e/FightPlayer.h"
#include "tests/e2e/SavedProfile.h"
#include "tests/e2e/Screenshot.h"
#include "tests/e2e/ShippedGame.h"
#include "tests/e2e/Taps.h"

namespace {

using Game::ArenaModeManager;
using Game::GameState;
using Game::TurnStep;

// Reads the balance afresh on every call, so the tests compare it with an earlier reading and do
// not depend on what the player starts with.
int Coins() { return Game::CurrencyManager::instance->GetAmount(*Game::CurrencyManager::instance->DefaultCurrency()); }
using e2e::InArenaFight;
// The placeholder turns an object that is not showing into an ordinary mismatch that prints "<not
// shown>", in place of a null dereference. The named object itself has to carry the Text
// component, as only the lookup of the object is guarded.
std::string Text(const std::string& object) {
  engine::GameObject* o = e2e::FindActive(object);
  return o ? o->GetComponent<engine::Text>()->text : "<not shown>";
}

// Two runs share one profile, which outlives both blocks: the first wins wave 1 and loses wave 2,
// the second boots again and reads the ladder's place back.
TEST(Arena, FromTheMenuAWaveIsWonAndPaidTheNextIsLostAndTheLadderKeepsItsPlaceAfterARestart) {
  e2e::SavedProfile profile("arena");
  {
    // Only this first start is given the seeding of the player. The second start gets none, so the
    // wave index seen there has to come from what this run saved.
    engine::testing::Harness& h = profile.Start([] { e2e::ReturningPlayer(1); });  // the arena opens at chapter 2
    ASSERT_TRUE(e2e::BootToMainMenu(h));
    ASSERT_EQ(ArenaModeManager::instance->WaveID(), 0);
    const int coinsBefore = Coins();

    ASSERT_TRUE(e2e::TapButton(h, "ArenaTab"));
    ASSERT_TRUE(Game::MenuManager::GetPanel<Game::ArenaModePanel>()->IsEnabled());
    EXPECT_EQ(Text("ArenaName"), "Bone Pit");
    EXPECT_EQ(Text("Reward"), "20");
    EXPECT_EQ(Text("WaveCounter"), "Wave 1 / 5");
    EXPECT_EQ(Text("Challenge"), "A lone slime guards the gate");

    ASSERT_TRUE(e2e::TapButton(h, "ArenaStartButton"));
    ASSERT_TRUE(h.RunUntil(InArenaFight, 600)) << h.LogText();
    EXPECT_EQ(Game::EnemiesManager::instance->waveID(), 0);
    // The index counts from zero and the labels from one, so wave 0 reads "1/5" here and "Wave 1 /
    // 5" on the tab.
    EXPECT_EQ(Text("ArenaWaveCounter"), "1/5");
    ASSERT_TRUE(e2e::PlayArenaWave(h));
    ASSERT_EQ(Game::GameStateManager::instance->currentGameResult(), Game::GameResult::Success) << h.LogText();

    // The victory panel counts the wave's 20 coins in; they are in the balance at once.
    ASSERT_TRUE(Game::MenuManager::GetPanel<Game::WinArenaPanel>()->IsEnabled());
    // Checked before any further frame is run, so the balance cannot be waiting for the label's
    // count to finish.
    EXPECT_EQ(Coins(), coinsBefore + 20);
    EXPECT_EQ(ArenaModeManager::instance->WaveID(), 1);
    // Gathers the distinct texts the reward label goes through. A label jumping straight from "+0"
    // to "+20" would leave two entries and fail the check for more than three; "+0", "+7", "+14",
    // "+20" would pass.
    std::set<std::string> shown;
    // The result of the wait is not asserted here: if the count never reaches its end, the
    // comparison with "+20" after it fails and shows the text it stopped at.
    h.RunUntil(
        [&] {
          // Recorded before the test for the end, so the last text enters the set too.
          shown.insert(Text("Reward"));
          return Text("Reward") == "+20";
        },
        240);
    EXPECT_TRUE(shown.count("+0")) << "the count starts from nothing";
    EXPECT_GT(shown.size(), 3u) << "and climbs in steps";
    EXPECT_EQ(Text("Reward"), "+20");

    ASSERT_TRUE(e2e::TapButton(h, "ArenaNextButton", 240));
    ASSERT_TRUE(h.RunUntil(InArenaFight, 600)) << h.LogText();
    EXPECT_EQ(Game::EnemiesManager::instance->enemies.size(), 2u) << "wave 2: two slimes";
    // With a single point of health left, a hit that gets through the hero's defence ends the
    // fight, which keeps the defeat within a few turns.
    e2e::HeroHealth().SetCurrentHealth(1);
    // Stops at the first turn that ends the fight. Five turns without an end also leave the loop,
    // and the result check that follows then fails.
    for (int turn = 0; turn < 5 && !e2e::ArenaFightOver(); ++turn) ASSERT_TRUE(e2e::PlayArenaTurn(h));
    ASSERT_EQ(Game::GameStateManager::instance->currentGameResult(), Game::GameResult::Failure) << h.LogText();
    ASSERT_TRUE(Game::MenuManager::GetPanel<Game::FailArenaPanel>()->IsEnabled());
    // Still measured from the balance before wave 1: the 20 coins of the victory remain and the
    // defeat adds nothing.
    EXPECT_EQ(Coins(), coinsBefore + 20) << "a defeat pays nothing";

    ASSERT_TRUE(e2e::TapButton(h, "ArenaExitButton", 240));
    // Waits for the level load as well as the state, so the checks below do not look at a menu
    // whose level is still coming in.
    ASSERT_TRUE(h.RunUntil(
        [] {
          return Game::GameStateManager::instance->currentGameState() == GameState::MainMenu &&
                 !Game::LevelManager::instance->IsLoading();
        },
        600))
        << h.LogText();
    EXPECT_FALSE(ArenaModeManager::instance->IsArenaMode());
    EXPECT_FALSE(Game::MenuManager::GetPanel<Game::FailArenaPanel>()->IsEnabled());
    EXPECT_NE(e2e::FindActive("PlayButton"), nullptr) << "the main menu is back";
    EXPECT_EQ(h.errors(), 0) << h.LogText();
  }
  {
    engine::testing::Harness& h = profile.Start();
    ASSERT_TRUE(e2e::BootToMainMenu(h));
    // The victory moved the index from 0 to 1 and the defeat left it there, so the tab below reads
    // "Wave 2 / 5" with that wave's own reward of 30.
    EXPECT_EQ(ArenaModeManager::instance->WaveID(), 1) << "the lost wave is the one to fight";
    ASSERT_TRUE(e2e::TapButton(h, "ArenaTab"));
    EXPECT_EQ(Text("WaveCounter"), "Wave 2 / 5");
    EXPECT_EQ(Text("Reward"), "30");
    EXPECT_EQ(h.errors(), 0) << h.LogText();
  }
}

TEST(ArenaScreens, TheArenaTabShowsThePreviewedWaveWholeClearOfTheChestButtonAndTheArenaFightShowsEnemyHealthBars) {
  engine::testing::Harness h;
  e2e::ReturningPlayer(1);  // the arena opens at chapter 2
  ASSERT_TRUE(e2e::BootToMainMenu(h));
  e2e::OffscreenScreen screen;
  ASSERT_TRUE(screen.opened());
  ASSERT_TRUE(e2e::TapButton(h, "ArenaTab"));
  h.Step(3);
  const e2e::Image tab = screen.Shoot("arena_tab.png");
  ASSERT_TRUE(tab) << IMG_GetError();
  // Inside the preview: its own background and the previewed slime, where the preview camera sees it.
  auto* image = e2e::FindActive("Preview")->GetComponent<engine::CameraImage>();
  ASSERT_NE(image->ShownCamera(), nullptr) << "the preview camera is on while the tab shows";
  const engine::Rect preview = image->GetComponent<engine::RectTransform>()->screenRect();
  const e2e::Rgb previewBackground{0x3B, 0x2F, 0x5C};
  // Four pixels in from the corner, off the very edge. This also confirms the colour that the
  // following checks use to tell the enemy from the empty preview.
  EXPECT_EQ(e2e::PixelAt(tab.get(), {preview.x + 4, preview.y + 4}), previewBackground);
  const auto& previewed = engine::FindFirstObjectByType<Game::ArenaModeEnemiesPreview>()->enemies();
  ASSERT_EQ(previewed.size(), 1u);
  const engine::Vector3 slime = previewed[0]->transform()->position();
  // Maps world positions to pixels the way the preview's camera is fitted into its rectangle, so
  // the samples follow the enemy wherever the preview stands on the screen.
  const engine::Vector2 c = engine::CameraImage::ViewInto(*image->ShownCamera(), preview).Apply({slime.x, slime.y});
  int covered = 0;
  // Nine columns by nine rows give 81 samples around the enemy's position; at least 61 of them
  // must differ from the background.
  for (int dx = -12; dx <= 12; dx += 3)
    for (int dy = -8; dy <= 8; dy += 2) {
      covered += !(e2e::PixelAt(tab.get(), c + engine::Vector2{static_cast<float>(dx), static_cast<float>(dy)}) ==
                   previewBackground);
    }
  EXPECT_GT(covered, 60) << "the previewed enemy is drawn in the preview";
  bool feetInside = false;  // below the enemy, the preview's background shows again before its edge
  // Walks down one pixel at a time, as y shrinks towards the preview's lower edge, and stops at
  // the first background pixel. An enemy cut off by that edge would offer none, and the flag would
  // stay false.
  for (float y = c.y; y > preview.yMin() + 1 && !feetInside; --y)
    feetInside = e2e::PixelAt(tab.get(), {c.x, y}) == previewBackground;
  EXPECT_TRUE(feetInside) << "the previewed enemy stands whole inside the preview";
  // The panel ends above the chest button, which stays whole and pressable.
  const engine::Rect panel = e2e::FindActive("ArenaModePanel")
                                 ->transform()
                                 ->Find("Background")
                                 ->GetComponent<engine::RectTransform>()
                                 ->screenRect();
  const engine::Rect chest = e2e::FindActive("ChestButton")->GetComponent<engine::RectTransform>()->screenRect();
  // The product is the shared area, so panels that only touch along an edge pass: one side of
  // their overlap is zero.
  EXPECT_EQ(engine::Rect::Intersect(panel, chest).width * engine::Rect::Intersect(panel, chest).height, 0.0f);
  EXPECT_TRUE(e2e::Tappable("ChestButton"));
  EXPECT_TRUE(previewed[0]->health().muteFeedback) << "a preview enemy is only shown";

  ASSERT_TRUE(e2e::TapButton(h, "ArenaStartButton"));
  ASSERT_TRUE(h.RunUntil(InArenaFight, 600)) << h.LogText();
  h.Step(2);
  const e2e::Image fight = screen.Shoot("arena_fight.png");
  ASSERT_TRUE(fight) << IMG_GetError();
  for (const auto& enemy : Game::EnemiesManager::instance->enemies) {
    auto* bar = enemy->GetComponentInChildren<Game::HealthBar>();
    ASSERT_NE(bar, nullptr);
    // No turn has been played yet, so the enemies are unhurt. The sample lies at 30% of the bar's
    // width and half its height: a bar starting at x 100 and 60 wide is read at x 118.
    const engine::Rect r = bar->GetComponent<engine::RectTransform>()->screenRect();
    EXPECT_EQ(e2e::PixelAt(fight.get(), {r.x + r.width * 0.3f, r.center().y}), (e2e::Rgb{0xE0, 0x48, 0x3E}))
        << "a full red health bar over the enemy";
  }
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

}  // namespace
