// Main-menu features locked by chapter: the button's state, the unlock highlight on reaching the
// chapter (overlay, campaign tab, effect after the delay, the player's tap stored and announced),
// a highlight cut short by leaving the menu, and the hint of a locked button.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/ObjectReader.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Listen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/Menu/Views/MainPanel.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Saves/Views/RestoreRunPopup.h"
#include "game/UnlockableFeatures/Views/FeatureUnlockedView.h"
#include "game/UnlockableFeatures/Views/UnlockableFeatureButton.h"
#include "game/Utils/DataManager.h"
#include "tests/game/GameTest.h"

namespace {

using namespace Game;

// One feature of the menu: its tab button (the feature button with locked and unlocked groups and
// a hint) and its highlight overlay with an effect, 1 s after the start.
struct Feature {
  // The prefix of the object names and ids made for this feature: "arena" gives arenaTab,
  // arenaLocked, arenaUnlocked, arenaUnlock, arenaHighlight and arenaEffects.
  std::string id;
  // Counted from 0: the hint for chapter 2 reads "Unlock at Chapter 3".
  int chapter;
  bool higherChapters;
};

// Keeps the harness behind a pointer so that one test can start several games. The order is Fresh,
// then the saved values a case needs, then Boot, which builds the objects that read them.
class UnlockableFeatures : public ::testing::Test {
 protected:
  UnlockableFeatures() { Fresh(); }
  // The flag is static and outlives the harness. Clearing it here keeps a test that stops early on
  // a failed assertion from blocking the highlights of the next one.
  ~UnlockableFeatures() override { RestoreRunPopup::restoreChoice = false; }

  // A new game over an empty store.
  void Fresh() {
    // The listener goes first, while the game it listened to still exists. The old harness is then
    // destroyed before the new one is made; assigning straight from make_unique would have both
    // alive at once.
    listening.reset();
    harness.reset();
    harness = std::make_unique<engine::testing::Harness>();
    harness->UseContent(GameTest::ContentRoot() + "/levels");
  }
  engine::testing::Harness& h() { return *harness; }
  engine::GameObject* Build(std::string_view json) {
    auto tree = engine::LoadObjectTree(json, "menu object");
    EXPECT_NE(tree, nullptr) << json;
    return tree ? engine::GameObject::Place(std::move(tree), nullptr, h().scene()) : nullptr;
  }

  // The menu over the saved level `level` with `features`, run until the level is loaded and the
  // main menu entered (as at boot).
  void Boot(int level, const std::vector<Feature>& features) {
    // The level is stored before the LevelManager is placed, so that the load finds it.
    DataManager::SetInt(SaveKeys::currentLevel, level);
    Build(R"({"name": "Managers", "components": [{"type": "GameStateManager"},
      {"type": "LevelManager", "fields": {"_levelsListConfig": "TestLevelsChapter"}}]})");
    std::string tabs, overlays;
    for (const Feature& f : features) {
      // Each piece starts with a comma because it is appended after the fixed children of
      // MainPanel. The position away from zero makes the later check that the highlight sits on
      // the button meaningful. Hint and HintText carry no feature prefix, so with two features
      // Find returns those of the first.
      tabs += R"(, {"name": ")" + f.id + R"(Tab", "id": ")" + f.id + R"(Tab", "components": [{"type": "RectTransform",
          "fields": {"anchoredPosition": [300, 100]}}, {"type": "Image"}, {"type": "Button"},
          {"type": "UnlockableFeatureButton", "fields": {"_chapterID": )" +
              std::to_string(f.chapter) + R"(, "_featureID": ")" + f.id + R"(", "_lockedGroup": {"object": ")" + f.id +
              R"(Locked"},
           "_unlockedGroup": {"object": ")" +
              f.id + R"(Unlocked"}}}], "children": [
          {"name": ")" +
              f.id + R"(Locked", "id": ")" + f.id + R"(Locked", "children": [
            {"name": "Hint", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
              {"type": "UnlockableFeatureInfoLabel"}], "children": [
              {"name": "HintText", "components": [{"type": "RectTransform"}, {"type": "Text"},
                {"type": "TweenAnimation", "fields": {"kind": "Scale", "from": [0, 0, 1], "to": [1, 1, 1], "useFrom": true,
                 "duration": 0.2, "playOnEnable": false}}]}]}]},
          {"name": ")" +
              f.id + R"(Unlocked", "id": ")" + f.id + R"(Unlocked"}]})";
      // The overlay refers to its own CanvasGroup by its own id, and to the tab that was written
      // out for the same feature. Its position is left at the default, so anything found at the
      // tab's position was moved there by the view.
      overlays += R"(, {"name": ")" + f.id + R"(Unlock", "id": ")" + f.id +
                  R"(Unlock", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"},
          {"type": "FeatureUnlockedView", "fields": {"_targetButton": {"object": ")" +
                  f.id + R"(Tab"},
           "_highlightParent": {"object": ")" +
                  f.id + R"(Highlight"}, "_unlockEffects": {"object": ")" + f.id +
                  R"(Effects"}, "_unlockEffectDelay": 1, "_unlockOnHigherChapters": )" +
                  (f.higherChapters ? "true" : "false") + R"(, "_canvasGroup": {"object": ")" + f.id + R"(Unlock"}}}],
          "children": [{"name": ")" +
                  f.id + R"(Highlight", "id": ")" + f.id + R"(Highlight", "components": [{"type": "RectTransform"}]},
                       {"name": ")" +
                  f.id + R"(Effects", "id": ")" + f.id + R"(Effects", "components": [{"type": "RectTransform"}]}]})";
    }
    Build(R"({"name": "UI", "components": [{"type": "Canvas"}, {"type": "MenuManager"}], "children": [
      {"name": "MainPanel", "components": [{"type": "RectTransform"}, {"type": "MainPanel", "fields": {
         "_playButton": {"object": "play"}, "_settingsButton": {"object": "settings"}, "_campaignButton": {"object": "campaign"},
         "_evolutionButton": {"object": "evolution"}, "_charactersButton": {"object": "characters"},
         "_arenaModeButton": {"object": "arena"}, "_bottomButtons": [{"object": "campaign"}, {"object": "evolution"},
         {"object": "characters"}, {"object": "arena"}]}}], "children": [
        {"name": "Play", "id": "play", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
        {"name": "Settings", "id": "settings", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
        {"name": "Campaign", "id": "campaign", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
        {"name": "Evolution", "id": "evolution", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
        {"name": "Characters", "id": "characters", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
        {"name": "Arena", "id": "arena", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
        {"name": "EvolutionPanel", "active": false, "components": [{"type": "EvolutionTreePanel"}]},
        {"name": "CharactersPanel", "active": false, "components": [{"type": "PlayableCharactersPanel"}]},
        {"name": "ArenaPanel", "active": false, "components": [{"type": "ArenaModePanel"}]})" +
          tabs + overlays + "]}]}");
    // Cleared and listened to anew after the objects are built, so the list holds only what is
    // announced from the first frame on.
    heard.clear();
    listening = std::make_unique<engine::testing::Listen<std::string>>(FeatureUnlockedView::FeatureUnlocked,
                                                                       [this](std::string id) { heard.push_back(id); });
    // One frame runs before the condition is first read, so that the wait does not judge the state
    // of objects that have not yet had a frame.
    h().Step();
    ASSERT_TRUE(h().RunUntil([] { return !LevelManager::instance->IsLoading() && InMenu(); })) << h().LogText();
  }

  static bool InMenu() { return GameStateManager::instance->currentGameState() == GameState::MainMenu; }
  static void Enter(GameState s) { GameStateManager::instance->ChangeState(s); }
  // The first object named `name` in the test scene, active or not.
  engine::GameObject& Find(const std::string& name) {
    // A std::function, because the lambda has to call itself by name. It looks at an object before
    // its children and goes depth first, so with equal names the one met first in the tree is
    // returned.
    std::function<engine::GameObject*(engine::GameObject&)> walk = [&](engine::GameObject& o) -> engine::GameObject* {
      if (o.name() == name) return &o;
      for (int i = 0; i < o.transform()->childCount(); ++i) {
        if (engine::GameObject* found = walk(*o.transform()->GetChild(i)->gameObject())) return found;
      }
      return nullptr;
    };
    for (const auto& root : h().scene()->roots()) {
      if (engine::GameObject* found = walk(*root)) return *found;
    }
    ADD_FAILURE() << "no object " << name;
    // The function returns a reference and has no value for "not found". The throw ends the test
    // here, after the failure above has named the missing object.
    throw std::runtime_error("no object " + name);
  }
  engine::Button& TabButton(const std::string& id) { return *Find(id + "Tab").GetComponent<engine::Button>(); }
  // Asks for full alpha, so an overlay that is still fading counts as not highlighted.
  bool Highlighted(const std::string& id) {
    return Find(id + "Unlock").GetComponent<engine::CanvasGroup>()->alpha == 1;
  }
  bool EffectOn(const std::string& id) { return Find(id + "Effects").activeSelf(); }
  // Checks both groups, so a button showing the two at once does not pass as locked.
  bool LockedLook(const std::string& id) {
    return Find(id + "Locked").activeSelf() && !Find(id + "Unlocked").activeSelf();
  }
  // A missing key reads as 0, the same as a highlight that has not been tapped yet.
  static int Key(const std::string& id) { return DataManager::GetInt(SaveKeys::UnlockableFeatureKey(id), 0); }

  // Members are destroyed in reverse order: the listener first, then the list it writes to, then
  // the harness. Moving the harness below the others would end the game while the listener is
  // still attached.
  std::unique_ptr<engine::testing::Harness> harness;
  std::vector<std::string> heard;
  std::unique_ptr<engine::testing::Listen<std::string>> listening;
};

// In these levels the saved level number is also its chapter, so for a feature of chapter 2 the
// levels 1, 2 and 3 stand for before, at and past it.
TEST_F(UnlockableFeatures, TheButtonIsLockedBeforeItsChapterAndOpenPastItOrOnceItsHighlightWasTapped) {
  struct Case {
    const char* name;
    int level;
    bool seen;         // the key is 1
    bool higher;       // _unlockOnHigherChapters
    bool highlighted;  // in the main menu
    bool open;         // the button, once the highlight (if any) waits for its tap
  };
  const Case cases[] = {
      {"chapter still ahead", 1, false, false, false, false},
      {"the very chapter", 2, false, false, true, true},
      {"the very chapter, already tapped", 2, true, false, false, true},
      {"past the chapter", 3, false, false, false, true},
      {"past the chapter, highlight on higher chapters", 3, false, true, true, true},
      {"past the chapter, tapped before", 3, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    // Stored between Fresh and Boot: Fresh would wipe it, and after Boot the button and the view
    // have already decided.
    if (c.seen) DataManager::SetInt(SaveKeys::UnlockableFeatureKey("arena"), 1);
    Boot(c.level, {{"arena", 2, c.higher}});
    EXPECT_EQ(Highlighted("arena"), c.highlighted);
    // 1.1 s is just past the 1 s delay. Before that, a highlighted button still looks locked, and
    // the two "open" rows with a highlight would fail.
    h().StepSeconds(1.1f);
    EXPECT_EQ(TabButton("arena").interactable, c.open);
    EXPECT_EQ(LockedLook("arena"), !c.open);
    EXPECT_EQ(EffectOn("arena"), c.highlighted);
    // Nobody has tapped, so even an unlocked look must not count as a feature unlocked.
    EXPECT_TRUE(heard.empty());
  }
}

TEST_F(UnlockableFeatures, TheHighlightSelectsTheCampaignUnlocksAfterItsDelayAndTheTapIsStoredThenAnnouncedOnce) {
  Boot(2, {{"arena", 2, false}});
  ASSERT_TRUE(Highlighted("arena"));
  EXPECT_TRUE(FeatureUnlockedView::isFeatureBeingUnlocked);
  // The chapter is reached, yet during the delay the button must still look and act locked, so
  // that the unlock can be seen happening.
  h().StepSeconds(0.3f);
  EXPECT_TRUE(LockedLook("arena"));
  EXPECT_FALSE(TabButton("arena").interactable);
  EXPECT_FALSE(EffectOn("arena"));
  // Together with the 0.3 s before, 1.05 s have passed, just over the delay of 1 s.
  h().StepSeconds(0.75f);
  EXPECT_TRUE(EffectOn("arena")) << "1 s after the start";
  EXPECT_FALSE(LockedLook("arena"));
  EXPECT_TRUE(TabButton("arena").interactable);
  // The highlight and the effect sit on the button.
  const engine::Vector3 at = TabButton("arena").transform()->position();
  EXPECT_EQ(Find("arenaHighlight").transform()->position(), at);
  EXPECT_EQ(Find("arenaEffects").transform()->position(), at);

  // The key is read inside the callback, because reading it after the tap could not tell whether
  // it was stored before or after the announcement.
  std::vector<int> keyWhenHeard;
  auto order =
      FeatureUnlockedView::FeatureUnlocked.Subscribe([&](std::string) { keyWhenHeard.push_back(Key("arena")); });
  TabButton("arena").onClick.Raise();
  EXPECT_EQ(heard, std::vector<std::string>{"arena"});
  EXPECT_EQ(keyWhenHeard, std::vector<int>{1}) << "stored before it is announced";
  EXPECT_FALSE(Highlighted("arena"));
  EXPECT_FALSE(FeatureUnlockedView::isFeatureBeingUnlocked);
  EXPECT_TRUE(EffectOn("arena")) << "the effect keeps its state";
  // The button stays open after the unlock, so later clicks are ordinary ones and must not
  // announce the feature again.
  TabButton("arena").onClick.Raise();
  EXPECT_EQ(heard.size(), 1u) << "the tap is heard once";

  // Later visits: open, no highlight.
  Enter(GameState::Gameplay);
  Enter(GameState::MainMenu);
  EXPECT_FALSE(Highlighted("arena"));
  EXPECT_TRUE(TabButton("arena").interactable);
}

// Follows one highlight through being cut short in its delay, played again and tapped, and then
// through being withdrawn after the delay. After each way of leaving, a later tap must be
// announced exactly once.
TEST_F(UnlockableFeatures, LeavingTheMenuDuringTheDelayCancelsTheUnlockStepAndTheHighlightPlaysAgainNextTime) {
  Boot(2, {{"arena", 2, false}});
  ASSERT_TRUE(Highlighted("arena"));
  h().StepSeconds(0.5f);
  Enter(GameState::Gameplay);
  EXPECT_FALSE(Highlighted("arena"));
  EXPECT_FALSE(FeatureUnlockedView::isFeatureBeingUnlocked);
  // Brings the total to 1.5 s since the highlight began, well past the moment the cancelled step
  // was due.
  h().StepSeconds(1.0f);
  EXPECT_FALSE(EffectOn("arena")) << "the cancelled step does not come";
  // Being in the very chapter does not open the button by itself: without the stored tap it stays
  // locked until its highlight plays.
  EXPECT_TRUE(LockedLook("arena"));
  EXPECT_FALSE(TabButton("arena").interactable);

  // Back in the menu with another tab raised: the highlight selects the campaign tab.
  const auto tabY = [&](const char* tab) {
    return Find(tab).GetComponent<engine::RectTransform>()->anchoredPosition().y;
  };
  // Sets the tabs by hand as if Evolution were selected, so that the positions checked below can
  // only come from the highlight selecting Campaign.
  Find("Campaign").GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 0});
  Find("Evolution").GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, MainPanel::kSelectedTabY});
  Enter(GameState::MainMenu);
  EXPECT_TRUE(Highlighted("arena"));
  // The tabs get 0.3 s to reach their places before the exact comparison.
  h().StepSeconds(0.3f);
  EXPECT_EQ(tabY("Campaign"), MainPanel::kSelectedTabY);
  EXPECT_EQ(tabY("Evolution"), 0);
  // Now 0.5 s into this visit. Had the 0.5 s of the first visit been counted too, the full second
  // would be reached and the effect would be on.
  h().StepSeconds(0.2f);
  EXPECT_FALSE(EffectOn("arena")) << "a full delay again";
  // 1.1 s into this visit, so the unlocked look is on and the tap is awaited.
  h().StepSeconds(0.6f);
  // Entering the menu again while the tap is awaited keeps the unlocked look (the button
  // refreshes itself on that entry first).
  Enter(GameState::MainMenu);
  EXPECT_TRUE(TabButton("arena").interactable);
  EXPECT_FALSE(LockedLook("arena"));
  TabButton("arena").onClick.Raise();
  EXPECT_EQ(heard.size(), 1u) << "one tap, one announcement";
  EXPECT_EQ(Key("arena"), 1);

  // A highlight withdrawn after its unlocked look: it too plays again, with one tap handler.
  DataManager::SetInt(SaveKeys::UnlockableFeatureKey("arena"), 0);
  Enter(GameState::Gameplay);
  Enter(GameState::MainMenu);
  // Long enough to reach the unlocked look and wait for a tap. The menu is then left without one,
  // and if the handler of this visit stayed attached, the tap below would bring the count to 3
  // instead of 2.
  h().StepSeconds(1.1f);
  Enter(GameState::Gameplay);
  Enter(GameState::MainMenu);
  h().StepSeconds(1.1f);
  TabButton("arena").onClick.Raise();
  EXPECT_EQ(heard.size(), 2u);
}

// Arena and heroes are both due at this chapter and join in the order given to Boot. The flag is
// set before Boot because the first decision is made when the menu is entered there.
TEST_F(UnlockableFeatures, OneHighlightAtATimeAndNoneWhileASavedRunWaitsForItsChoice) {
  RestoreRunPopup::restoreChoice = true;
  Boot(2, {{"arena", 2, false}, {"heroes", 2, false}});
  EXPECT_FALSE(Highlighted("arena"));
  EXPECT_FALSE(Highlighted("heroes"));
  RestoreRunPopup::restoreChoice = false;

  // Clearing the flag starts nothing by itself; the views decide again when the menu state is
  // announced, even though the game is already in the menu.
  Enter(GameState::MainMenu);
  EXPECT_TRUE(Highlighted("arena"));
  EXPECT_FALSE(Highlighted("heroes")) << "the first one blocks the other";
  // A highlight view made while one runs does not start a second highlight.
  Build(R"({"name": "LateUnlock", "id": "late", "components": [{"type": "CanvasGroup"},
    {"type": "FeatureUnlockedView", "fields": {"_targetButton": {"component": "t"}, "_canvasGroup": {"object": "late"}}}],
    "children": [{"name": "LateTab", "components": [{"type": "Button"}, {"type": "UnlockableFeatureButton", "id": "t",
      "fields": {"_chapterID": 2, "_featureID": "late"}}]}]})");
  h().Step(2);
  // The flag is shared by the views, so it still belongs to arena here. The alpha of 0 below is
  // what shows that the late view stayed out.
  EXPECT_TRUE(FeatureUnlockedView::isFeatureBeingUnlocked);
  EXPECT_EQ(Find("LateUnlock").GetComponent<engine::CanvasGroup>()->alpha, 0);

  h().StepSeconds(1.1f);
  TabButton("arena").onClick.Raise();
  EXPECT_FALSE(Highlighted("heroes")) << "a blocked view decides again only at the next change";
  // Arena is now stored as tapped, so heroes is the first one left. The late view joined after it
  // and has to wait again.
  Enter(GameState::MainMenu);
  EXPECT_TRUE(Highlighted("heroes")) << "the next waiting feature, in the order the views joined";
  EXPECT_EQ(Find("LateUnlock").GetComponent<engine::CanvasGroup>()->alpha, 0);
}

TEST_F(UnlockableFeatures, TheHintOfALockedButtonNamesItsChapterCountedFromOne) {
  Boot(1, {{"arena", 2, false}});
  engine::GameObject& hint = Find("Hint");
  engine::GameObject& text = Find("HintText");
  // The scale is set to full size first, so that the 0 read right after the tap shows the
  // animation restarting from its "from" value and not a label that was hidden anyway.
  text.transform()->SetLocalScale({1, 1, 1});
  hint.GetComponent<engine::Button>()->onClick.Raise();
  EXPECT_EQ(text.GetComponent<engine::Text>()->text, "Unlock at Chapter 3");
  EXPECT_EQ(text.transform()->localScale().x, 0) << "the animation starts again from its start";
  // Longer than the 0.2 s of the animation, so the scale has ended at exactly 1.
  h().StepSeconds(0.3f);
  EXPECT_EQ(text.transform()->localScale().x, 1);
}

}  // namespace
