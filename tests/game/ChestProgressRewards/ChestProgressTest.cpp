// The chest track of the main menu: when a chest is ready, the claim panel with its neighbours, the
// chain of earned chests, the loop over the last chapter, the checks of the track and its stored
// index, and a game killed in the middle of a claim.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <random>
#include <string>

#include "engine/core/Find.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/ObjectReader.h"
#include "engine/haptics/Haptics.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenAnimation.h"
#include "game/ChestProgressRewards/Views/ChestProgressClaimPanel.h"
#include "game/ChestProgressRewards/Views/ChestProgressView.h"
#include "game/Currency/Config/CurrencyTypeConfig.h"
#include "game/Menu/Managers/MenuManager.h"
#include "tests/game/RunWorld.h"

namespace {

using Game::ChestProgressClaimPanel;
using Game::ChestProgressView;
using Game::DataManager;
using Game::SaveKeys;

// Start writes the wanted progress into the saves, restarts the game over them and adds the chest
// button and the claim panel. The accessors below find their parts by child index, so the order of
// the children in the two JSON trees must match the numbers used there.
class ChestProgress : public RunWorld::Fixture {
 protected:
  // The game started over saves at level `level` with `longestDay` survived (and `extra` set),
  // with the chest button over `track` and the claim panel in its UI (count-up: 0.1 s wait, 0.5 s,
  // 0.1 s after).
  void Start(int level, int longestDay, const std::string& track = "TestChests",
             const std::function<void()>& extra = {}) {
    // The first boot is only there to write the saves; the restart then makes the game read them
    // as a stored run.
    Boot();
    DataManager::SetInt(SaveKeys::currentLevel, level);
    DataManager::SetInt(SaveKeys::longestDaySurvived, longestDay);
    // Runs after the level and the longest day are set, so it can add further keys or override
    // those two, and before the restart, so its values are loaded too.
    if (extra) extra();
    Restart();
    AddChestUi(track);
  }
  void AddChestUi(const std::string& track) {
    ASSERT_TRUE(engine::Localization::Get().Load(RunWorld::LevelsRoot()));
    engine::Transform* ui = engine::FindFirstObjectByType<Game::MenuManager>()->transform();
    // Children by index: 0 previous, 1 current, 2 next, 3 amount, 4 claim button, 5 burst. In each
    // of the first three groups label 0 holds the days and label 1 the chapter. The amount's text
    // "+{0}" is a format that the panel fills, giving "+30" for 30 coins.
    Place(
        R"({"name": "ChestClaim", "components": [{"type": "RectTransform"}, {"type": "ChestProgressClaimPanel", "fields": {
        "_daysTextPrevious": {"object": "pd"}, "_chapterTextPrevious": {"object": "pc"}, "_daysText": {"object": "cd"},
        "_chapterText": {"object": "cc"}, "_daysTextNext": {"object": "nd"}, "_chapterTextNext": {"object": "nc"},
        "_amountText": {"object": "amount"}, "_particle": {"object": "burst"}, "_claimButton": {"object": "claim"},
        "_delayBeforeCoinClaim": 0.1, "_coinClaimTime": 0.5, "_delayAfterCoinClaim": 0.1}}], "children": [
      {"name": "Previous", "children": [{"name": "PD", "id": "pd", "components": [{"type": "Text"}]},
                                        {"name": "PC", "id": "pc", "components": [{"type": "Text"}]}]},
      {"name": "Current", "children": [{"name": "CD", "id": "cd", "components": [{"type": "Text"}]},
                                       {"name": "CC", "id": "cc", "components": [{"type": "Text"}]}]},
      {"name": "Next", "children": [{"name": "ND", "id": "nd", "components": [{"type": "Text"}]},
                                    {"name": "NC", "id": "nc", "components": [{"type": "Text"}]}]},
      {"name": "Amount", "id": "amount", "components": [{"type": "Text", "fields": {"text": "+{0}"}}]},
      {"name": "Claim", "id": "claim", "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "Burst", "id": "burst", "active": false, "components": [{"type": "UiParticles"}]}]})",
        ui);
    // The track name is spliced in as the view's config. The animation does not play on enable and
    // loops without end, so whether it is playing depends on the view alone. Children by index: 0
    // button, 1 icon, 2 day text, 3 notification.
    Place(R"({"name": "Chest", "components": [{"type": "RectTransform"}, {"type": "ChestProgressView", "fields": {
        "_config": ")" +
              track + R"(", "_claimDayText": {"object": "dayText"}, "_claimReadyNotification": {"object": "ready"},
        "_chestAnimation": {"object": "chestIcon"}}}], "children": [
      {"name": "ChestButton", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
      {"name": "ChestIcon", "id": "chestIcon", "components": [{"type": "RectTransform"}, {"type": "TweenAnimation",
        "fields": {"kind": "Scale", "to": [1.2, 1.2, 1], "duration": 0.5, "loops": -1, "loopType": "Yoyo", "playOnEnable": false}}]},
      {"name": "DayText", "id": "dayText", "components": [{"type": "Text"}]},
      {"name": "Ready", "id": "ready"}]})",
          ui);
  }
  void Place(const std::string& json, engine::Transform* parent) {
    auto tree = engine::LoadObjectTree(json, "chest object");
    // A failed ASSERT returns from Place only, so a broken tree is reported but the caller carries
    // on without that object.
    ASSERT_NE(tree, nullptr) << json;
    engine::GameObject::Place(std::move(tree), parent, nullptr);
  }

  // This and the accessors after it dereference without a check, so they may be used only once
  // AddChestUi has run.
  ChestProgressView& view() { return *engine::FindFirstObjectByType<ChestProgressView>(); }
  ChestProgressClaimPanel& panel() { return *Game::MenuManager::GetPanel<ChestProgressClaimPanel>(); }
  engine::GameObject& Child(engine::Component& of, int i) { return *of.transform()->GetChild(i)->gameObject(); }
  engine::Button& chestButton() { return *Child(view(), 0).GetComponent<engine::Button>(); }
  engine::TweenAnimation& chestAnimation() { return *Child(view(), 1).GetComponent<engine::TweenAnimation>(); }
  std::string dayText() { return Child(view(), 2).GetComponent<engine::Text>()->text; }
  bool notification() { return Child(view(), 3).activeSelf(); }
  engine::GameObject& group(int i) { return Child(panel(), i); }
  std::string Text(int groupIndex, int label) {
    return group(groupIndex).transform()->GetChild(label)->gameObject()->GetComponent<engine::Text>()->text;
  }
  std::string amountText() { return Child(panel(), 3).GetComponent<engine::Text>()->text; }
  engine::Button& claimButton() { return *Child(panel(), 4).GetComponent<engine::Button>(); }
  int permanent() { return coins().GetAmount(*engine::Assets::Get<Game::CurrencyTypeConfig>("RunCoins")); }
  // A save without the key reads as index 0, the first chest, and as not looped below.
  static int StoredIndex() { return DataManager::GetInt(SaveKeys::progressChestID, 0); }
  static bool StoredLooped() { return DataManager::GetBool(SaveKeys::progressChestLooped, false); }
};

TEST_F(ChestProgress, AChestIsReadyInItsChapterOnceItsDaysAreSurvivedAndAtOncePastItNeverAhead) {
  // One row: the stored progress and track state on the left, and on the right whether the chest
  // is ready and what its label says.
  struct Case {
    const char* name;
    int level, longestDay, index;
    bool looped, ready;
    const char* dayText;
  };
  // Levels count from 0, so level 0 is Chapter 1. The track has chests at 3 and 7 days in Chapter
  // 1 and again in Chapter 2. Unlooped, level 3 would be past both chapters and every chest ready
  // at once; looped, it counts as Chapter 2, and the days decide again: 2 of 3 is not enough, 3 of
  // 3 is.
  const Case cases[] = {
      {"in its chapter, 2 of 3 days", 0, 2, 0, false, false, "Survive 3 days"},
      {"in its chapter, 3 of 3 days", 0, 3, 0, false, true, "Survive 3 days"},
      {"past its chapter", 1, 0, 0, false, true, "Survive 3 days"},
      {"its chapter still ahead", 0, 9, 2, false, false, "Survive 3 days"},
      {"looped: a later chapter counts as the last chest's", 3, 2, 2, true, false, "Survive 3 days"},
      {"looped: its days survived again", 3, 3, 2, true, true, "Survive 3 days"},
      {"looped: the second chest of the last chapter", 3, 6, 3, true, false, "Survive 7 days"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.level, c.longestDay, "TestChests", [&] {
      DataManager::SetInt(SaveKeys::progressChestID, c.index);
      DataManager::SetBool(SaveKeys::progressChestLooped, c.looped);
    });
    h().Step();
    // The return value, the button, the notification and the animation must all agree, since each
    // is set separately and a player could see any one of them out of step.
    EXPECT_EQ(view().RefreshState(), c.ready);
    EXPECT_EQ(chestButton().interactable, c.ready);
    EXPECT_EQ(notification(), c.ready);
    EXPECT_EQ(chestAnimation().tween().IsPlaying(), c.ready);
    EXPECT_EQ(dayText(), c.dayText);
    EXPECT_EQ(h().errors(), 0) << h().LogText();
  }
}

TEST_F(ChestProgress, EveryEarnedChestIsClaimedInOneChainEachPayingItsOwnCoinsThenTheTrackLoops) {
  // Level 2 is past both chapters of the track, so all four chests are earned although no day has
  // been survived.
  Start(2, 0);
  const int before = permanent();
  ASSERT_TRUE(chestButton().interactable);
  struct Claim {
    bool prev, next;
    const char* texts[6];  // previous, current and next: days and chapter
    const char* amount;
    int coins;
    float finish;  // seconds from the tap to the panel's finish
  };
  // Each row's current chest is the next row's previous one. A paying chest finishes after 0.1
  // wait + 0.5 count-up + 0.1 after = 0.7 seconds; the chest of 0 coins has nothing to count and
  // finishes after 0.1.
  const Claim claims[] = {
      {false, true, {"", "", "3 days", "Chapter 1", "7 days", "Chapter 1"}, "+30", 30, 0.7f},
      {true, true, {"3 days", "Chapter 1", "7 days", "Chapter 1", "3 days", "Chapter 2"}, "+40", 40, 0.7f},
      {true, true, {"7 days", "Chapter 1", "3 days", "Chapter 2", "7 days", "Chapter 2"}, "+0", 0, 0.1f},
      {true, false, {"3 days", "Chapter 2", "7 days", "Chapter 2", "", ""}, "+60", 60, 0.7f},
  };
  // The only tap on the chest button in this test: the later chests have to open by themselves
  // when the one before finishes.
  chestButton().onClick.Raise();
  int paid = 0;
  for (size_t i = 0; i < std::size(claims); ++i) {
    const Claim& c = claims[i];
    SCOPED_TRACE("chest " + std::to_string(i));
    ASSERT_TRUE(panel().IsEnabled());
    EXPECT_FALSE(chestButton().interactable) << "locked while its claim is open";
    EXPECT_EQ(group(0).activeSelf(), c.prev);
    EXPECT_EQ(group(2).activeSelf(), c.next);
    for (int t = 0; t < 6; ++t) {
      // Label t belongs to group t / 2 and is text t % 2 in it: t = 3 is group 1, text 1, the
      // current chapter. Empty strings stand for a hidden neighbour, whose labels are not checked.
      if (c.texts[t][0] != '\0') {
        EXPECT_EQ(Text(t / 2, t % 2), c.texts[t]) << "label " << t;
      }
    }
    EXPECT_EQ(amountText(), c.amount);
    ASSERT_TRUE(claimButton().interactable);

    claimButton().onClick.Raise();
    EXPECT_FALSE(claimButton().interactable) << "one claim per opening";
    // The index goes 1, 2, 3 and then back to 2, because the track loops to the first chest of the
    // last chapter and not to its start. It is stored on the tap, before any coin is paid.
    EXPECT_EQ(StoredIndex(), i + 1 < 4 ? static_cast<int>(i) + 1 : 2) << "stored with the claim";
    // The claim books the whole amount as unpaid first; that record is what lets an interrupted
    // count-up be completed later.
    EXPECT_EQ(ChestProgressClaimPanel::UnpaidCoins(), c.coins);
    EXPECT_EQ(permanent(), before + paid) << "nothing paid before the count-up";
    // Stops 0.05 seconds short of the finish. For a paying chest that is 0.65, after the
    // count-up's end at 0.6, so the full amount must have arrived already.
    h().StepSeconds(c.finish - 0.05f);
    paid += c.coins;
    EXPECT_EQ(permanent(), before + paid) << "the chest's coins, exactly, before its finish";
    EXPECT_EQ(ChestProgressClaimPanel::UnpaidCoins(), 0);
    // Carries the time 0.05 seconds past the finish, so the next chest's panel is open when the
    // loop comes round.
    h().StepSeconds(0.1f);
  }
  EXPECT_FALSE(panel().IsEnabled());
  // 30 + 40 + 0 + 60.
  EXPECT_EQ(permanent(), before + 130);
  EXPECT_EQ(view().currentChestID(), 2) << "back to the first chest of the last chapter";
  EXPECT_TRUE(StoredLooped());
  EXPECT_FALSE(chestButton().interactable) << "its days must be survived again";
  EXPECT_EQ(h().errors(), 0) << h().LogText();
}

TEST_F(ChestProgress, HidingThePanelMidCountUpPaysTheRestAtOnceAndTheChainGoesOn) {
  // Level 1 is past Chapter 1 only, so the two chests of that chapter are earned and the third is
  // not.
  Start(1, 0);
  const int before = permanent();
  chestButton().onClick.Raise();
  claimButton().onClick.Raise();
  // 0.1 of waiting and 0.25 of the 0.5 second count-up: about halfway. The two asserts after it
  // make sure that some coins are paid and some are still due, or hiding the panel would prove
  // nothing.
  h().StepSeconds(0.35f);
  ASSERT_GT(permanent(), before);
  ASSERT_LT(permanent(), before + 30) << "mid count-up";
  const size_t haptics = engine::Haptics::Get().played().size();
  // The rest is paid inside this call; the checks that follow take no step in between.
  panel().gameObject()->SetActive(false);
  EXPECT_EQ(permanent(), before + 30);
  EXPECT_EQ(ChestProgressClaimPanel::UnpaidCoins(), 0);
  EXPECT_GT(engine::Haptics::Get().played().size(), haptics);
  // Brings the time since the tap to 0.85 seconds, past the finish at 0.7, which therefore has to
  // come although the panel was hidden.
  h().StepSeconds(0.5f);
  EXPECT_TRUE(panel().IsEnabled()) << "the finish came and opened the next earned chest";
  EXPECT_EQ(amountText(), "+40");
  EXPECT_EQ(permanent(), before + 30) << "paid once";
}

TEST_F(ChestProgress, ATrackWithoutChestsIsReportedAndAStoredIndexBeyondTheTrackLoopsIt) {
  {
    SCOPED_TRACE("no chest");
    Boot();
    // Announced before the UI is added, because the view may report the empty track as soon as it
    // exists.
    h().ExpectLog(engine::LogLevel::Error, "has no chest");
    AddChestUi("NoChests");
    h().Step();
    EXPECT_FALSE(view().RefreshState());
    EXPECT_FALSE(chestButton().interactable);
    // Raising the event directly goes around the locked button, so the click handler itself has to
    // cope with a track that has no chest.
    chestButton().onClick.Raise();
    EXPECT_FALSE(panel().IsEnabled());
    // One report in all, although the state was refreshed and the button clicked after the first.
    EXPECT_EQ(h().errors("has no chest"), 1) << h().LogText();
  }
  {
    SCOPED_TRACE("index 9 of 4 chests");
    Start(1, 0, "TestChests", [] { DataManager::SetInt(SaveKeys::progressChestID, 9); });
    h().ExpectLog(engine::LogLevel::Warning, "is outside the 4 chests");
    h().Step();
    EXPECT_EQ(h().CountLog(engine::LogLevel::Warning, "the stored chest 9 is outside the 4 chests of 'TestChests'"), 1)
        << h().LogText();
    // Valid indices are 0 to 3. An index of 9 ends up where the claim of the last chest leads, at
    // chest 2 with the loop flag set, and the corrected values are stored as well.
    EXPECT_EQ(view().currentChestID(), 2);
    EXPECT_EQ(StoredIndex(), 2);
    EXPECT_TRUE(StoredLooped());
    EXPECT_EQ(h().errors(), 0) << h().LogText();
  }
}

// The game killed at random moments from the claim tap to the end of the count-up, then started
// again over the same saves: the chest is either still to claim with nothing paid, or claimed with
// its coins paid exactly once (what the count-up had not paid is paid at the start).
TEST_F(ChestProgress, AGameKilledDuringAClaimNeitherPaysTheChestTwiceNorLosesItsCoins) {
  // Three days in Chapter 1 earn the first chest, while the second needs seven. The chain
  // therefore stops after one claim, and the stored index can only be 0 or 1 after a kill.
  Start(0, 3);
  const int before = permanent();
  // The fixed seed repeats the same delays on every run; where in the claim a kill falls still
  // depends on how fast the child runs.
  std::mt19937 rng(20261226);
  bool sawUnclaimed = false, sawPartial = false;
  for (int kill = 0; kill < 16; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    // The parent closes its own game before the fork, so the child boots a fresh one and only one
    // process at a time works on the saves.
    ShutDown();
    // The child writes one byte here when it is ready to tap, so the random delay counts from the
    // claim and not from the slow boot.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      Boot();
      AddChestUi("TestChests");
      h().Step();
      const char go = 1;
      // The child leaves through _exit on each path, so it never runs on into the rest of the test
      // or the parent's cleanup.
      if (::write(ready[1], &go, 1) != 1) ::_exit(2);
      chestButton().onClick.Raise();
      claimButton().onClick.Raise();
      // Sixty frames with a millisecond of sleep after each spread the claim over at least 60 ms
      // of real time, the same span from which the parent draws its delay.
      for (int frame = 0; frame < 60; ++frame) {
        h().Step();
        ::usleep(1000);
      }
      ::_exit(0);
    }
    ::close(ready[1]);
    char go = 0;
    // The parent has closed its own write end, so a child that dies before it is ready makes this
    // read return 0 and fail the test instead of blocking it.
    ASSERT_EQ(::read(ready[0], &go, 1), 1);
    ::close(ready[0]);
    ::usleep(std::uniform_int_distribution<int>(0, 60000)(rng));
    // The order matters: the child is killed and reaped before the parent boots over its saves,
    // and the unpaid coins are read before the chest UI is added, because the UI pays them.
    // SIGKILL cannot be handled, so the child gets no chance to save on the way out.
    const int unpaidAtKill = [&] {
      ::kill(child, SIGKILL);
      int status = 0;
      ::waitpid(child, &status, 0);
      Boot();
      return ChestProgressClaimPanel::UnpaidCoins();
    }();
    // Strictly between 0 and 30 means that the kill fell inside the count-up, with part of the
    // chest paid.
    sawPartial = sawPartial || (unpaidAtKill > 0 && unpaidAtKill < 30);
    AddChestUi("TestChests");
    h().Step();
    EXPECT_EQ(ChestProgressClaimPanel::UnpaidCoins(), 0) << "paid at the start";
    // Index 0 means that the claim was never stored, so no coin may have moved; index 1 means that
    // it was, so the full 30 must be there, whatever share the count-up had paid before the kill.
    if (StoredIndex() == 0) {
      sawUnclaimed = true;
      EXPECT_EQ(permanent(), before) << "an unclaimed chest paid nothing";
      EXPECT_TRUE(chestButton().interactable) << "and is still offered";
    } else {
      EXPECT_EQ(StoredIndex(), 1);
      EXPECT_EQ(permanent(), before + 30) << "a claimed chest paid once";
      // Back to the unclaimed chest for the next round.
      DataManager::SetInt(SaveKeys::progressChestID, 0);
      // Takes the 30 coins back along with the index, so that `before` is still the right baseline
      // for the next kill.
      coins().AddDefaultCurrency(-30);
    }
  }
  // If all 16 kills fell after the whole chest was paid, the checks above would have passed
  // without testing an interrupted claim.
  EXPECT_TRUE(sawUnclaimed || sawPartial) << "some kills fell before or inside the claim";
}

}  // namespace
