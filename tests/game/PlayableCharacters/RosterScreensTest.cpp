// The characters tab and the unlock presentation: heroes locked by the reached level, the pick, and
// newly available heroes presented one at a time until claimed.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/PlayableCharacters/Config/PlayableCharacter.h"
#include "game/PlayableCharacters/Managers/PlayableCharactersManager.h"
#include "game/PlayableCharacters/Views/PlayableCharacterUnlockScreen.h"
#include "game/PlayableCharacters/Views/PlayableCharactersPanel.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"
#include "tests/game/GameTest.h"

namespace {

using namespace Game;

// RosterHeroes (minChapter 0, 1, 2, 3) with the reached level at 2.
class RosterScreens : public GameTest::Fixture {
 protected:
  // The content folder and the saved values come before Build, since the managers load their
  // assets and keys while being created. With level 2 reached, the heroes with minChapter 0, 1 and
  // 2 are available and the one with 3 is locked.
  RosterScreens() {
    h.UseContent(GameTest::ContentRoot() + "/levels");
    DataManager::SetInt(SaveKeys::currentLevel, 2);
    DataManager::SetInt(SaveKeys::statsDamagePermanent, 3);
    Build(
        R"({"name": "Managers", "components": [{"type": "PlayableCharactersManager", "fields": {"config": "RosterHeroes"}},
      {"type": "PlayerStatsManager"}, {"type": "LevelManager", "fields": {"_levelsListConfig": "TestLevelsChapter"}}]})");
  }

  // A characters tab with one pick button per hero.
  PlayableCharactersPanel* BuildPanel() {
    // Two pieces of JSON grow together: the references for the panel's _buttons field and the pick
    // objects they point to. The number in each id ties a button to its own three groups.
    std::string buttons, picks;
    for (int i = 0; i < 4; ++i) {
      const std::string n = std::to_string(i);
      // The references form a list of their own, so the first has no comma before it. Each pick
      // object below does start with one, because it follows the Picked child.
      picks += std::string(i ? ", " : "") + R"({"object": "pick)" + n + R"("})";
      buttons += R"(, {"name": "Pick)" + n + R"(", "id": "pick)" + n +
                 R"(", "components": [{"type": "RectTransform"}, {"type": "Image"},
        {"type": "Button"}, {"type": "PlayableCharacterPickButton", "fields": {"button": {"object": "pick)" +
                 n + R"("}, "portraitIcon": {"object": "pick)" + n + R"("}, "activeGroup": {"object": "active)" + n +
                 R"("}, "inactiveGroup": {"object": "inactive)" + n + R"("}, "lockedGroup": {"object": "locked)" + n +
                 R"("}}}],
        "children": [{"name": "Active", "id": "active)" +
                 n + R"("}, {"name": "Inactive", "id": "inactive)" + n + R"("}, {"name": "Locked", "id": "locked)" + n +
                 R"("}]})";
    }
    return BuildComponent<PlayableCharactersPanel>(R"({"name": "Tab", "components": [{"type": "PlayableCharactersPanel",
      "fields": {"_buttons": [)" + picks + R"(], "_pickedView": {"object": "picked"}}}], "children": [
      {"name": "Picked", "id": "picked", "components": [{"type": "PickedCharacterView", "fields": {"characterName": {"object": "name"},
        "maxHealthLabel": {"object": "hp"}, "damageLabel": {"object": "atk"}, "defenceLabel": {"object": "def"}}}], "children": [
        {"name": "Name", "id": "name", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
        {"name": "Hp", "id": "hp", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
        {"name": "Atk", "id": "atk", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
        {"name": "Def", "id": "def", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})" +
                                                   buttons + "]}");
  }

  // Searches depth first from the panel itself and returns the first object with the name. The
  // name has to exist in the tree, as the result is dereferenced without a check. Names such as
  // "Active" occur under every pick and would give the one of Pick0, so Look goes to the pick
  // first.
  static engine::GameObject& Child(PlayableCharactersPanel& panel, const std::string& name) {
    // The lambda calls itself, so it needs a declared std::function type; with auto it could not
    // name itself in its own body.
    std::function<engine::GameObject*(engine::Transform*)> find = [&](engine::Transform* t) -> engine::GameObject* {
      if (t->gameObject()->name() == name) return t->gameObject();
      for (int i = 0; i < t->childCount(); ++i) {
        if (auto* found = find(t->GetChild(i))) return found;
      }
      return nullptr;
    };
    return *find(panel.transform());
  }
  // Turns the state of one pick button into text for a single comparison: the groups switched on,
  // joined by '+', then " (locked)" if the button can't be pressed. The selected hero gives
  // "Active+Inactive", a locked one "Locked (locked)".
  static std::string Look(PlayableCharactersPanel& panel, int i) {
    engine::GameObject& pick = Child(panel, "Pick" + std::to_string(i));
    std::string look;
    for (const char* group : {"Active", "Inactive", "Locked"}) {
      if (pick.transform()->Find(group)->gameObject()->activeSelf())
        look += std::string(look.empty() ? "" : "+") + group;
    }
    return look + (pick.GetComponent<engine::Button>()->interactable ? "" : " (locked)");
  }
};

TEST_F(RosterScreens, HeroesAboveTheReachedChapterAreLockedAndTheSelectedOneShowsItsStats) {
  PlayableCharactersPanel* panel = BuildPanel();
  h.Step();
  // The selected hero keeps its inactive group switched on with the active one added, so both
  // appear in the text.
  EXPECT_EQ(Look(*panel, 0), "Active+Inactive");
  EXPECT_EQ(Look(*panel, 1), "Inactive");
  EXPECT_EQ(Look(*panel, 2), "Inactive");
  // The two marks are independent: the locked group is shown, and the button itself is not
  // interactable.
  EXPECT_EQ(Look(*panel, 3), "Locked (locked)");
  EXPECT_EQ(Child(*panel, "Name").GetComponent<engine::Text>()->text, "Scout");
  EXPECT_EQ(Child(*panel, "Atk").GetComponent<engine::Text>()->text, "9") << "base 6 + permanent 3";

  // Raising onClick stands for a press. No step follows, so the saved index, both buttons and the
  // picked view have to change within the call itself.
  Child(*panel, "Pick2").GetComponent<engine::Button>()->onClick.Raise();
  EXPECT_EQ(DataManager::GetInt(SaveKeys::playableCharacterID, -1), 2);
  EXPECT_EQ(Look(*panel, 2), "Active+Inactive");
  EXPECT_EQ(Look(*panel, 0), "Inactive");
  EXPECT_EQ(Child(*panel, "Name").GetComponent<engine::Text>()->text, "Sage");
}

TEST_F(RosterScreens, NewlyAvailableHeroesArePresentedInOrderUntilEachIsClaimed) {
  // The screen's fields name only the portrait. The claim button is an ordinary child with no
  // reference to it, so the screen has to find it on its own.
  auto* screen =
      BuildComponent<PlayableCharacterUnlockScreen>(R"({"name": "Unlock", "components": [{"type": "RectTransform"},
    {"type": "CanvasGroup"}, {"type": "PlayableCharacterUnlockScreen", "fields": {"_portraitIcon": {"object": "portrait"}}}],
    "children": [{"name": "Portrait", "id": "portrait", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                 {"name": "Claim", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]})");
  // Each name is followed by a space, so "Guard Sage " fixes the order as well as the content, and
  // an empty text means that nothing is waiting.
  auto names = [&] {
    std::string out;
    for (const PlayableCharacter* hero : screen->unlockedCharacters()) out += hero->name + " ";
    return out;
  };
  // The canvas group's alpha shows whether the screen is visible: 1 while a hero is waiting, 0
  // when none is left.
  auto& overlay = *screen->GetComponent<engine::CanvasGroup>();
  // Scout has minChapter 0 and is left out as a starting hero. Guard and Sage are within the
  // reached level of 2, while the fourth hero needs 3.
  EXPECT_EQ(names(), "Guard Sage ") << "available, not presented yet, and not a starting hero";
  EXPECT_EQ(overlay.alpha, 1.0f);

  // Hidden before a claim: nothing is kept, both are presented again.
  screen->gameObject()->SetActive(false);
  screen->gameObject()->SetActive(true);
  EXPECT_EQ(names(), "Guard Sage ");

  auto& claim = *screen->GetComponentInChildren<engine::Button>();
  // One claim does three things: it selects the hero, saves that this hero was presented, and
  // moves on to the next one in the list.
  claim.onClick.Raise();
  EXPECT_EQ(PlayableCharactersManager::instance->CurrentCharacter()->name, "Guard");
  EXPECT_TRUE(DataManager::GetBool(SaveKeys::PlayableCharacterUnlockedKey(21), false));
  EXPECT_EQ(overlay.alpha, 1.0f) << "the next one is shown";
  claim.onClick.Raise();
  EXPECT_EQ(PlayableCharactersManager::instance->CurrentCharacter()->name, "Sage");
  // The last claim hides the screen through its alpha; the list has nothing more to show.
  EXPECT_EQ(overlay.alpha, 0.0f);
  claim.onClick.Raise();  // nothing left: nothing happens
  EXPECT_EQ(PlayableCharactersManager::instance->CurrentCharacter()->name, "Sage");

  // The same off and on that brought both heroes back earlier now finds none, because the flags
  // saved by the claims keep them out.
  screen->gameObject()->SetActive(false);
  screen->gameObject()->SetActive(true);
  EXPECT_EQ(names(), "") << "a claimed hero is never presented again";
}

}  // namespace
