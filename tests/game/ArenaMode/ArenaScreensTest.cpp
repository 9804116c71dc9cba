/*
 * Tests the arena's screens against real fights: the tab that starts the arena, the victory and
 * defeat panels and the preview of the coming wave. MakeScreens builds the arena first and the UI
 * after it, then a test either opens the tab itself or plays a fight to its end and looks at the
 * panel that came up. Objects are found by the names in the JSON. Timing is checked by stepping
 * frames to just before and just after a lock should end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Scene.h"
#include "engine/haptics/Haptics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ArenaMode/Views/ArenaModeEnemiesPreview.h"
#include "game/ArenaMode/Views/ArenaModePanel.h"
#include "game/ArenaMode/Views/FailArenaPanel.h"
#include "game/ArenaMode/Views/WinArenaPanel.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/Menu/Managers/MenuManager.h"
#include "tests/game/ArenaMode/ArenaWorld.h"

namespace {

using Game::GameResult;

// The arena's screens over the arena world: a UI root with the arena tab (start button, reward
// label, challenge label, finished-ladder view) and the victory and defeat panels; and the
// preview with three points.
class ArenaScreensTest : public ArenaWorld::Fixture {
 protected:
  // The panels start inactive and are opened by the tests or by the end of a fight. The ids in the
  // JSON tie a panel's fields to its children, and label texts such as "{0} coins" are patterns in
  // which {0} is replaced by the reward.
  void MakeScreens(const std::string& config, int wave) {
    MakeArena(config, wave);
    Build(R"({"name": "UI", "components": [{"type": "Canvas"}, {"type": "MenuManager"}], "children": [
      {"name": "Tab", "active": false, "components": [{"type": "ArenaModePanel", "fields": {"_arenaName": {"object": "name"},
         "_startArenaButton": {"object": "start"}, "_coinRewardText": {"object": "reward"}}}], "children": [
        {"name": "Name", "id": "name", "components": [{"type": "Text"}]},
        {"name": "Reward", "id": "reward", "components": [{"type": "Text", "fields": {"text": "{0} coins"}}]},
        {"name": "Challenge", "id": "challenge", "components": [{"type": "Text"}, {"type": "ArenaChallengeLabel",
           "fields": {"_randomWaveText": "no_such_term"}}]},
        {"name": "Start", "id": "start", "components": [{"type": "Button"}]},
        {"name": "Finished", "id": "finished", "components": [{"type": "ArenaModeFinishPanel",
           "fields": {"hideOnArenaFinished": {"object": "start"}}}]}]},
      {"name": "Win", "active": false, "components": [{"type": "WinArenaPanel", "fields": {"_exitButton": {"object": "winExit"},
         "_nextButton": {"object": "next"}, "_coinRewardText": {"object": "winReward"}}}], "children": [
        {"name": "WinReward", "id": "winReward", "components": [{"type": "Text", "fields": {"text": "+{0}"}}]},
        {"name": "WinExit", "id": "winExit", "components": [{"type": "Button"}]},
        {"name": "Next", "id": "next", "components": [{"type": "Button"}]}]},
      {"name": "Fail", "active": false, "components": [{"type": "FailArenaPanel", "fields": {"_exitButton": {"object": "failExit"},
         "_upgradeButton": {"object": "upgrade"}, "_coinRewardText": {"object": "failReward"}}}], "children": [
        {"name": "FailReward", "id": "failReward", "components": [{"type": "Text", "fields": {"text": "+{0}"}}]},
        {"name": "FailExit", "id": "failExit", "components": [{"type": "Button"}]},
        {"name": "Upgrade", "id": "upgrade", "components": [{"type": "Button"}]}]}]})");
    h.Step();  // the menu manager's first frame
  }
  // The root stands at x = 100 and its three points at 0, 1 and 2 from there, so a preview enemy
  // placed without regard to the root would be far off.
  Game::ArenaModeEnemiesPreview& MakePreview() {
    return *BuildComponent<Game::ArenaModeEnemiesPreview>(R"({"name": "Preview", "position": [100, 0, 0],
      "components": [{"type": "ArenaModeEnemiesPreview", "fields": {"_spawnPoints": [{"object": "p0"}, {"object": "p1"}, {"object": "p2"}]}}],
      "children": [{"name": "P0", "id": "p0", "position": [0, 0.5, 0]}, {"name": "P1", "id": "p1", "position": [1, 1, 0]},
                   {"name": "P2", "id": "p2", "position": [2, 1.5, 0]}]})");
  }
  template <typename T>
  T& Panel() {
    // The result is dereferenced without a check, so MakeScreens must have built the menu first.
    return *Game::MenuManager::GetPanel<T>();
  }
  // The object called `name` in the test scene, hidden ones included.
  engine::GameObject& Named(const char* name) {
    for (auto& root : h.scene()->roots()) {
      // The argument true brings in inactive objects; without it the closed panels and hidden
      // buttons could not be looked up.
      for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>(true)) {
        if (t->gameObject()->name() == name) return *t->gameObject();
      }
    }
    // ADD_FAILURE records the failure but doesn't leave the function, so an object still has to be
    // returned. The first root serves, and the test carries on marked as failed.
    ADD_FAILURE() << "no object " << name;
    return *h.scene()->roots().front();
  }
  std::string TextOf(const char* name) { return Named(name).GetComponent<engine::Text>()->text; }
  engine::Button& ButtonOf(const char* name) { return *Named(name).GetComponent<engine::Button>(); }
  // A running total, so tests compare it before and after an action rather than with a fixed
  // number.
  size_t sounds() { return engine::Audio::Get().recorder()->played().size(); }
  size_t haptics() { return engine::Haptics::Get().played().size(); }
};

TEST_F(ArenaScreensTest, ThePreviewShowsTheDrawThatIsFoughtWithItsStatsAndStaysQuietWhenRescaled) {
  h.ExpectLog(engine::LogLevel::Warning,
              "MenuManager.GetPanel<Game::AdventurePanel>: no such panel under the UI root 'UI'");
  MakeScreens("TestArenaDraw33", 1);
  Game::ArenaModeEnemiesPreview& preview = MakePreview();
  // Taken after the preview is built, so what is measured is the rescale alone.
  const size_t soundsBefore = sounds(), hapticsBefore = haptics();
  // Random wave 1 at a multiplier of 1: the rescale sets each health to its own value, a hit of 0.
  arena().SetWaveID(2);
  EXPECT_EQ(sounds(), soundsBefore);
  EXPECT_EQ(haptics(), hapticsBefore);
  auto describe = [](const std::vector<engine::Ref<Game::Enemy>>& enemies) {
    std::vector<std::string> out;
    // Id and maximum health together show that the fight uses both the same draw and the same
    // stats as the preview.
    for (auto& e : enemies) out.push_back(e->enemyConfig.id + " " + std::to_string(e->enemyConfig.maxHealth));
    return out;
  };
  // Turned into strings before the fight starts, so later changes to the preview's enemies can't
  // alter what is compared.
  const std::vector<std::string> shown = describe(preview.enemies());
  ASSERT_EQ(shown.size(), 3u);
  Fight();
  EXPECT_EQ(describe(wave().enemies), shown);
  // The first point has local x = 0, so its enemy stands at the root's 100.
  EXPECT_EQ(preview.enemies()[0]->transform()->position().x, 100.0f);
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

TEST_F(ArenaScreensTest, TheVictoryPanelCountsTheRewardInThenUnlocksAndShowsNextWhileAWaveIsLeft) {
  h.ExpectLog(engine::LogLevel::Warning,
              "MenuManager.GetPanel<Game::AdventurePanel>: no such panel under the UI root 'UI'");
  MakeScreens("TestArenaShort", 0);
  Fight();
  KillWave();
  PlayTurn();
  ASSERT_TRUE(Panel<Game::WinArenaPanel>().IsEnabled());
  EXPECT_EQ(coins(), 30) << "paid at once, with the wave index";
  EXPECT_TRUE(Named("Next").activeSelf());
  EXPECT_EQ(TextOf("WinReward"), "+0");
  // Holds each new label text once, beginning with "+0"; the loop adds an entry when the text
  // differs from the last one.
  std::vector<std::string> counted{TextOf("WinReward")};
  for (float t = 0; t < 2.9f; t += engine::testing::Harness::kFrame) {
    h.Step();
    if (counted.back() != TextOf("WinReward")) counted.push_back(TextOf("WinReward"));
    EXPECT_FALSE(ButtonOf("Next").interactable) << "locked for delay + claim + after-delay";
  }
  EXPECT_EQ(counted.back(), "+30");
  // A label that jumped straight from +0 to +30 would leave two entries, so more than five proves
  // a gradual count.
  EXPECT_GT(counted.size(), 5u);
  // The loop covered about 2.9 seconds with the button locked; this brings the total to about 3.1,
  // so the unlock must fall between the two.
  h.StepSeconds(0.2f);
  EXPECT_TRUE(ButtonOf("Next").interactable);
  EXPECT_TRUE(ButtonOf("WinExit").interactable);
  EXPECT_EQ(coins(), 30) << "the count-up only shows the coins";
}

TEST_F(ArenaScreensTest, AfterTheLastWaveOfALadderWithoutLoopTheNextButtonHidesAndHidingEndsTheCount) {
  h.ExpectLog(engine::LogLevel::Warning,
              "MenuManager.GetPanel<Game::AdventurePanel>: no such panel under the UI root 'UI'");
  MakeScreens("TestArenaShort", 1);
  Fight();
  KillWave();
  PlayTurn();
  EXPECT_FALSE(Named("Next").activeSelf());
  // At 1.3 seconds the panel is still inside its locked time. Closing it now must put the full +50
  // in the label rather than leave a partial sum.
  h.StepSeconds(1.3f);
  Panel<Game::WinArenaPanel>().SetEnabled(false, false);
  EXPECT_EQ(TextOf("WinReward"), "+50");
  EXPECT_EQ(coins(), 50);
}

TEST_F(ArenaScreensTest, TheDefeatPanelShowsNothingWonPlaysTheCoinSoundAndUnlocksAfterTheFirstDelay) {
  h.ExpectLog(engine::LogLevel::Warning,
              "MenuManager.GetPanel<Game::AdventurePanel>: no such panel under the UI root 'UI'");
  MakeScreens("TestArena", 2);
  Fight();
  // Read after Fight, so the sounds of entering combat don't count towards the check.
  const size_t before = sounds();
  HeroHealth(0);
  PlayTurn();
  ASSERT_TRUE(Panel<Game::FailArenaPanel>().IsEnabled());
  EXPECT_EQ(TextOf("FailReward"), "+0");
  EXPECT_GT(sounds(), before);
  // Together with the step of 0.2 below this brackets the unlock between about 0.9 and 1.1
  // seconds, far earlier than on the victory panel, which counts coins first.
  h.StepSeconds(0.9f);
  EXPECT_FALSE(ButtonOf("Upgrade").interactable);
  h.StepSeconds(0.2f);
  EXPECT_TRUE(ButtonOf("Upgrade").interactable);
  EXPECT_EQ(coins(), 0);
}

TEST_F(ArenaScreensTest, TheTabLocksItsStartButtonOnTheFirstTapSoOneLoadRuns) {
  h.ExpectLog(engine::LogLevel::Warning, "MenuManager.GetPanel<Game::GamePanel>: no such panel under the UI root 'UI'");
  h.ExpectLog(engine::LogLevel::Warning,
              "MenuManager.GetPanel<Game::AdventurePanel>: no such panel under the UI root 'UI'");
  MakeScreens("TestArenaShort", 0);
  Panel<Game::ArenaModePanel>().SetEnabled(true, false);
  EXPECT_EQ(TextOf("Name"), "Test Pit");
  EXPECT_EQ(TextOf("Reward"), "30 coins");
  // The label counts waves from 1 while the stored index is 0.
  EXPECT_EQ(TextOf("Challenge"), "Beat wave 1");
  int loads = 0;
  GameTest::Listen<int> loading(Game::LevelManager::LevelLoading, [&](int) { ++loads; });
  // The lock has to be set within the tap itself: no frame runs before the second tap.
  ButtonOf("Start").OnPointerTap(engine::PointerEvent{});
  EXPECT_FALSE(ButtonOf("Start").interactable);
  ButtonOf("Start").OnPointerTap(engine::PointerEvent{});
  ASSERT_TRUE(h.RunUntil([] { return Game::ArenaModeManager::instance->IsArenaMode(); })) << h.LogText();
  // Extra frames give a second load, had the second tap started one, time to show up in the count.
  h.Step(5);
  EXPECT_EQ(loads, 1);
  // Wave 0 of this ladder has one enemy and wave 1 has two, so the size tells which wave was
  // spawned.
  EXPECT_EQ(wave().enemies.size(), 1u) << "the arena's first wave";
}

TEST_F(ArenaScreensTest, AFinishedLadderShowsItsViewHidesStartAndATapDoesNothing) {
  h.ExpectLog(engine::LogLevel::Warning,
              "Localization: term 'no_such_term' asked before any language was loaded; showing the term");
  // TestArenaShort has waves 0 and 1, so a stored index of 2 means the ladder is finished.
  MakeScreens("TestArenaShort", 2);
  Panel<Game::ArenaModePanel>().SetEnabled(true, false);
  h.Step();
  EXPECT_TRUE(Named("Finished").activeSelf());
  EXPECT_FALSE(Named("Start").activeSelf());
  // Called directly because the start button's object is hidden by now; the handler itself has to
  // refuse a finished arena.
  Panel<Game::ArenaModePanel>().OnClickStartArena();
  h.Step(5);
  EXPECT_FALSE(arena().IsArenaMode());
  // A refused start must not leave the button locked, as an accepted one does.
  EXPECT_TRUE(ButtonOf("Start").interactable);
}

TEST_F(ArenaScreensTest, TheChallengeOfARandomWaveIsTheAuthoredFallback) {
  h.ExpectLog(engine::LogLevel::Warning,
              "Localization: term 'no_such_term' asked before any language was loaded; showing the term");
  // Index 10 is the first random wave after the ten scripted ones. The label takes its
  // _randomWaveText instead of a wave number.
  MakeScreens("TestArena", 10);
  Panel<Game::ArenaModePanel>().SetEnabled(true, false);
  EXPECT_EQ(TextOf("Challenge"), "no_such_term") << "the fallback's term when it has no translation";
  EXPECT_EQ(TextOf("Reward"), "80 coins");
}

}  // namespace
