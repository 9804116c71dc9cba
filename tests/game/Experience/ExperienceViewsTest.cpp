/*
 * Drives the experience bar, the level-up popup and the perk lists through the real managers and
 * checks what the player would see. AddExperience raises events that move the bar and open the
 * popup; clicking a card hands its perk to the perk manager, which extends the owned list, the
 * saved string and the list views. Saved levels and perks must be written before BuildAll, because
 * the managers load them while it runs. The cards offered are drawn at random, so tests read the
 * perk from the card instead of assuming one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Experience/Managers/ExperienceManager.h"
#include "game/Experience/Views/ExperienceBar.h"
#include "game/Experience/Views/LevelUpPanel.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Perks/Config/PerkConfig.h"
#include "game/Perks/Managers/PerkManager.h"
#include "game/Perks/Views/CombatPerkButton.h"
#include "game/Perks/Views/CombatPerksTooltip.h"
#include "game/Perks/Views/CombatPerksView.h"
#include "game/Perks/Views/OwnedPerksPanel.h"
#include "game/Perks/Views/PerkPickButton.h"
#include "game/Player/Managers/PlayerManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"
#include "tests/game/Experience/ExperienceTest.h"
#include "tests/game/GameTest.h"

namespace {

using Game::DataManager;
using Game::ExperienceManager;
using Game::PerkManager;
using Game::PerkPickButton;
using Game::SaveKeys;

// The level-up popup with three cards, the experience bar (fill speed `speed`) and the level
// label, over the managers (thresholds 10, 25, 45; the four perks of ViewPerks).
std::string Screen(float speed) {
  // The fields connect objects by id within this text: "component" names a component's id and
  // "object" names an object's id, so renaming one side breaks the link. The speed is spliced in
  // as a decimal number.
  return R"({"name": "UI", "components": [{"type": "Canvas"}], "children": [
    {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Image", "id": "fill", "fields": {"type": "Filled"}},
      {"type": "ExperienceBar", "fields": {"filledImage": {"component": "fill"}, "_fillSpeed": )" +
         std::to_string(speed) + R"(}}]},
    {"name": "Level", "components": [{"type": "RectTransform"}, {"type": "Text"},
      {"type": "ExperienceLevelLabel", "fields": {"textFormat": "ui_level"}}]},
    {"name": "LevelUp", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"},
      {"type": "LevelUpPanel", "fields": {"_levelUpPanel": {"object": "body"}, "_perks": {"object": "picking"},
        "_levelLabel": {"object": "idLabel"}}}],
     "children": [{"name": "Body", "id": "body", "components": [{"type": "RectTransform"}], "children": [
       {"name": "LevelText", "id": "idLabel", "components": [{"type": "RectTransform"}, {"type": "Text", "id": "idText"},
         {"type": "LevelUpIDLabel", "fields": {"_text": {"component": "idText"}, "textFormat": "ui_level"}}]},
       {"name": "Picking", "id": "picking", "components": [{"type": "RectTransform"},
         {"type": "PerkPickingPanel", "fields": {"_perkButtons": [{"object": "c0"}, {"object": "c1"}, {"object": "c2"}]}}],
        "children": [{"template": "ViewPerkCard", "id": "c0"}, {"template": "ViewPerkCard", "id": "c1"},
                     {"template": "ViewPerkCard", "id": "c2"}]}]}]}]})";
}

class ExperienceViewsTest : public GameTest::Fixture {
 protected:
  ExperienceViewsTest() { engine::Localization::Get().Load(GameTest::ContentRoot() + "/perkviews"); }
  // The seed source is static and would outlast the fixture, so it is put back after each test.
  ~ExperienceViewsTest() override { engine::SeedSource::Reset(); }
  // Applies to the tests of the derived fixture as well: a warning left in the log fails a test
  // whose own checks all pass.
  void TearDown() override { EXPECT_EQ(h.CountLog(engine::LogLevel::Warning), 0) << h.LogText(); }

  // The managers are built before the screen, so the views find their singletons when they come
  // up, and the step then gives all of them a first frame.
  void BuildAll(float speed = 2) {
    Build(ExperienceTest::kFeedback);
    Build(R"({"name": "Managers", "components": [{"type": "GameStateManager"},
      {"type": "ExperienceManager", "fields": {"config": "TestExperience"}},
      {"type": "PerkManager", "fields": {"_perksConfig": "ViewPerks"}}]})");
    ui = Build(Screen(speed));
    h.Step();
  }
  ExperienceManager& exp() { return *ExperienceManager::instance; }
  Game::LevelUpPanel& panel() { return *ui->GetComponentInChildren<Game::LevelUpPanel>(true); }
  float fill() { return ui->GetComponentInChildren<Game::ExperienceBar>()->filledImage->fillAmount(); }
  std::string Label(const char* object) {
    for (auto* t : ui->GetComponentsInChildren<engine::Text>(true))
      if (t->name() == object) return t->text;
    return "<none>";
  }
  std::vector<PerkPickButton*> Cards() {
    std::vector<PerkPickButton*> shown;
    // Inactive objects are left out here, unlike in Label, so the count follows the cards actually
    // on offer: a popup with two perks left yields 2 although three cards exist.
    for (auto* c : ui->GetComponentsInChildren<PerkPickButton>()) shown.push_back(c);
    return shown;
  }
  std::vector<int> OfferedIds() {
    std::vector<int> ids;
    for (auto* c : Cards()) ids.push_back(c->perk()->id);
    return ids;
  }
  std::vector<int> OwnedIds() {
    std::vector<int> ids;
    // Keeps the order in which the perks were taken, which is also the order of the saved string.
    for (const Game::PerkConfig* p : PerkManager::instance->perksOwned) ids.push_back(p->id);
    return ids;
  }

  engine::GameObject* ui = nullptr;
};

TEST_F(ExperienceViewsTest, TheBarShowsTheShareOfTheLevelAtEveryBoundaryAndIsFullAtTheTop) {
  BuildAll();
  struct Case {
    int level, experience;
    float fill;
  };
  // The share is (experience - lower threshold) / (upper - lower), kept within 0 and 1. At level 1
  // with 16 it is (16 - 10) / (25 - 10) = 0.4, and at level 2 with 35 it is (35 - 25) / (45 - 25)
  // = 0.5. A total of -4 gives 0, and level 3 has no upper threshold, so the bar is full.
  const std::vector<Case> cases{
      {0, 0, 0.0f},  {0, 5, 0.5f},  {0, 10, 1.0f}, {0, -4, 0.0f}, {1, 10, 0.0f}, {1, 16, 0.4f},
      {1, 25, 1.0f}, {2, 25, 0.0f}, {2, 35, 0.5f}, {2, 45, 1.0f}, {3, 45, 1.0f}, {3, 5000, 1.0f},
  };
  auto& bar = *ui->GetComponentInChildren<Game::ExperienceBar>();
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", experience " + std::to_string(c.experience));
    // The level is set directly, which allows pairs that AddExperience would not leave behind,
    // such as level 0 with a total of 10.
    exp().SetLevel(c.level);
    // The second argument skips the animation, so the fill can be compared without stepping.
    bar.Fill(c.experience, true);
    EXPECT_FLOAT_EQ(fill(), c.fill);
  }
}

TEST_F(ExperienceViewsTest, TheBarFillsTowardTheTotalThenEmptiesAtALevelUp) {
  BuildAll(/*speed=*/2);
  exp().AddExperience(5);
  EXPECT_EQ(fill(), 0.0f);  // animated
  // The target is 5 of 10, or 0.5. After 0.1 s the bar must be on its way, and after 0.35 s in all
  // it must have stopped exactly there without overshooting.
  h.StepSeconds(0.1f);
  EXPECT_GT(fill(), 0.0f);
  EXPECT_LT(fill(), 0.5f);
  h.StepSeconds(0.25f);
  EXPECT_FLOAT_EQ(fill(), 0.5f);
  exp().AddExperience(7);  // 12: level 1, whose lower threshold is 10
  // The bar drops to 0 at the level-up and does not jump to the 2 of 15 already earned; the next
  // gain starts the filling.
  EXPECT_EQ(fill(), 0.0f);
  exp().AddExperience(1);  // 13 of 10 .. 25
  h.StepSeconds(1);
  // The total of 13 is 3 above the lower threshold, and 3 / 15 = 0.2.
  EXPECT_FLOAT_EQ(fill(), 0.2f);
}

TEST_F(ExperienceViewsTest, ABarWithoutASpeedFillsAtOnce) {
  for (float speed : {0.0f, -1.0f}) {
    SCOPED_TRACE(speed);
    BuildAll(speed);
    exp().AddExperience(5);
    EXPECT_FLOAT_EQ(fill(), 0.5f);
    // Resets the saved run, which outlives the objects. If the 5 stayed, the second round would
    // reach 5 + 5 = 10, a level-up, and not half a bar.
    exp().ClearRun();
    engine::Object::Destroy(ui);
    h.Step();
  }
}

TEST_F(ExperienceViewsTest, LevelUpsWaitForTheirPicksAndAreOfferedOldestFirst) {
  BuildAll();
  EXPECT_EQ(Label("Level"), "Level 1");
  EXPECT_FALSE(panel().IsOpen());
  exp().AddExperience(30);  // passes 10 and 25; level 1 only
  ASSERT_TRUE(panel().IsOpen());
  EXPECT_EQ(Label("LevelText"), "Level 2");
  EXPECT_EQ(Label("Level"), "Level 2");
  EXPECT_EQ(Cards().size(), 3u);
  // The total of 35 is past 25 and gives level 2, then 47 is past 45 and gives level 3. The open
  // popup keeps its first offer, and the count of 3 includes the one being shown.
  exp().AddExperience(5);   // level 2, waits
  exp().AddExperience(12);  // level 3, waits
  EXPECT_EQ(panel().newLevelsCount(), 3);
  EXPECT_EQ(Label("LevelText"), "Level 2");

  struct Pick {
    std::string labelAfter;
    size_t cardsAfter;
    bool openAfter;
  };
  // Four perks exist and each pick uses one up: three remain after the first pick, two after the
  // second, and the third pick closes the popup. The label and card count of the last row are not
  // compared, because the loop skips them once the popup is closed.
  const std::vector<Pick> picks{{"Level 3", 3, true}, {"Level 4", 2, true}, {"Level 4", 2, false}};
  for (const Pick& p : picks) {
    SCOPED_TRACE(p.labelAfter);
    std::vector<int> owned = OwnedIds();
    PerkPickButton* card = Cards().front();
    // The perk is read before the click, since the click deals new perks to the same cards.
    owned.push_back(card->perk()->id);
    card->OnButtonClicked();
    EXPECT_EQ(OwnedIds(), owned);
    EXPECT_EQ(panel().IsOpen(), p.openAfter);
    if (!p.openAfter) continue;
    EXPECT_EQ(Label("LevelText"), p.labelAfter);
    EXPECT_EQ(Cards().size(), p.cardsAfter);
    // A perk already taken must not be offered again.
    for (int id : OfferedIds()) EXPECT_EQ(std::count(owned.begin(), owned.end(), id), 0) << id;
  }
  EXPECT_EQ(DataManager::GetString(SaveKeys::perksOwned, ""),
            std::to_string(OwnedIds()[0]) + ";" + std::to_string(OwnedIds()[1]) + ";" + std::to_string(OwnedIds()[2]));
  // Level 0 is displayed as "Level 1", so the labels run one ahead of the manager's level.
  exp().ClearRun();
  EXPECT_FALSE(panel().IsOpen());
  EXPECT_EQ(Label("Level"), "Level 1");
  EXPECT_EQ(fill(), 0.0f);
}

TEST_F(ExperienceViewsTest, ALevelUpWithNoPerkLeftOpensNothingAndWaitsForNothing) {
  // These are the ids of all four perks, so the popup has nothing to draw from.
  DataManager::SetString(SaveKeys::perksOwned, "0;1;2;3");
  BuildAll();
  exp().AddExperience(30);
  EXPECT_FALSE(panel().IsOpen());
  EXPECT_EQ(panel().newLevelsCount(), 0);
  // The total of 30 still exceeds 25, so adding 0 is enough to raise level 1 to 2.
  exp().AddExperience(0);  // the next level: still nothing to pick, still not stuck
  EXPECT_FALSE(panel().IsOpen());
  EXPECT_EQ(exp().level(), 2);
}

TEST_F(ExperienceViewsTest, PicksOwedWhenTheGameStoppedAreOfferedWhenTheHeroNextEntersGameplay) {
  struct Case {
    int level;
    std::string owned;
    int offers;  // popups opened one after the other
    std::string firstLabel;
  };
  // The picks owed are the saved level minus the perks owned: level 3 with one perk owes 3 - 1 =
  // 2, level 1 with none owes 1, and level 2 with two owes 0. The first label belongs to the
  // oldest unpaid level, hence "Level 3" when one perk is owned.
  const std::vector<Case> cases{
      {3, "2", 2, "Level 3"},  // levels 2 and 3 owed
      {1, "", 1, "Level 2"},
      {2, "0;3", 0, ""},      // nothing owed
      {3, "0;1;2;3", 0, ""},  // owed, but nothing is left to offer
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", owned \"" + c.owned + "\"");
    DataManager::SetInt(SaveKeys::runExpLevel, c.level);
    // A total above all thresholds does not raise a level while loading; the level comes from its
    // own key.
    DataManager::SetInt(SaveKeys::runExp, 100);
    DataManager::SetString(SaveKeys::perksOwned, c.owned);
    BuildAll();
    EXPECT_FALSE(panel().IsOpen());          // not before the hero is there
    panel().gameObject()->SetActive(false);  // an enabling on the way resets nothing owed
    panel().gameObject()->SetActive(true);
    Game::PlayerManager::NewPlayerSpawned.Raise({});
    int offers = 0;
    if (panel().IsOpen()) {
      EXPECT_EQ(Label("LevelText"), c.firstLabel);
    }
    // The limit of 5 lies above the largest expected count, 2, so a popup that fails to close
    // gives a wrong count instead of an endless loop.
    while (panel().IsOpen() && offers < 5) {
      ++offers;
      Cards().front()->OnButtonClicked();
    }
    EXPECT_EQ(offers, c.offers);
    Game::PlayerManager::NewPlayerSpawned.Raise({});  // paid up: nothing more
    EXPECT_FALSE(panel().IsOpen());
    // The screen and managers are removed so that the next case loads its own saved values into
    // new ones.
    engine::Object::Destroy(ui);
    engine::Object::Destroy(ExperienceManager::instance->gameObject());
    engine::Object::Destroy(PerkManager::instance->gameObject());
    h.Step();
  }
}

TEST_F(ExperienceViewsTest, ACardShowsThePerksTermsInTheCurrentLanguageAndItsValue) {
  struct Case {
    float value;
    std::string text;
  };
  // Values below 1 are shown as percentages, including negative ones, so -1.5 becomes "-150%".
  // From 1 upward the value is rounded to a whole number with halves going to the even neighbour:
  // 1.5 and 2.5 both give "+2". Zero takes a plus sign.
  const std::vector<Case> values{{0.1f, "+10%"}, {0.25f, "+25%"}, {1.0f, "+1"},  {1.5f, "+2"},
                                 {2.5f, "+2"},   {-0.2f, "-20%"}, {0.0f, "+0%"}, {-1.5f, "-150%"}};
  for (const Case& c : values) EXPECT_EQ(PerkPickButton::ValueText(c.value), c.text) << c.value;

  BuildAll();
  exp().AddExperience(10);
  PerkPickButton* card = Cards().front();
  const int id = card->perk()->id;
  auto text = [&](const char* child) {
    for (auto* t : card->GetComponentsInChildren<engine::Text>())
      if (t->name() == child) return t->text;
    return std::string("<none>");
  };
  // The position in this list is the perk's id, so the expected name follows whichever card was
  // drawn.
  const std::vector<std::string> english{"Sharp", "Tough", "Lucky", "Greedy"};
  EXPECT_EQ(text("Name"), english[static_cast<size_t>(id)]);
  EXPECT_EQ(text("Value"), PerkPickButton::ValueText(card->perk()->value));
  engine::Localization::Get().SetCurrentLanguage("Vietnamese");
  // The total of 25 reaches level 2, but that offer waits behind the open one; the click on the
  // next line brings it up in the new language.
  exp().AddExperience(15);  // the next offer, in Vietnamese
  Cards().front()->OnButtonClicked();
  EXPECT_EQ(Label("LevelText"), "Cấp 3");
  // The language belongs to a singleton, so it is switched back before the test ends.
  engine::Localization::Get().SetCurrentLanguage("English");
}

// The owned-perks panel and the fight's icon row, beside the popup.
class PerkListsTest : public ExperienceViewsTest {
 protected:
  // Must follow BuildAll: the lists fill themselves from the perk manager's owned perks as they
  // are built, before any further step.
  void BuildLists() {
    lists = Build(R"({"name": "Lists", "components": [{"type": "Canvas"}], "children": [
      {"name": "Owned", "components": [{"type": "RectTransform"},
        {"type": "OwnedPerksPanel", "fields": {"perkButton": {"template": "ViewPerkCard"}, "perksParent": {"object": "cards"}}}],
       "children": [{"name": "Cards", "id": "cards", "components": [{"type": "RectTransform"}]}]},
      {"name": "Row", "components": [{"type": "RectTransform"},
        {"type": "CombatPerksView", "fields": {"perkButton": {"template": "ViewPerkIcon"}, "perksParent": {"object": "icons"},
          "tooltip": {"object": "tip"}}}],
       "children": [{"name": "Icons", "id": "icons", "components": [{"type": "RectTransform"}]},
                    {"name": "Tip", "id": "tip", "components": [{"type": "RectTransform"}, {"type": "Text", "id": "tipText"},
                      {"type": "CombatPerksTooltip", "fields": {"description": {"component": "tipText"}}}]}]}]})");
  }
  // The search includes inactive objects because this panel starts out hidden.
  Game::OwnedPerksPanel& owned() { return *lists->GetComponentInChildren<Game::OwnedPerksPanel>(true); }
  Game::CombatPerksView& row() { return *lists->GetComponentInChildren<Game::CombatPerksView>(); }
  engine::Transform& tip() { return *lists->GetComponentInChildren<Game::CombatPerksTooltip>()->transform(); }
  engine::GameObject* lists = nullptr;
};

TEST_F(PerkListsTest, TakingAPerkAddsItsCardAndItsIconWhoseClickShowsItsDescription) {
  DataManager::SetString(SaveKeys::perksOwned, "3");
  BuildAll();
  BuildLists();
  EXPECT_FALSE(owned().gameObject()->activeSelf());
  ASSERT_EQ(owned().buttons().size(), 1u);
  ASSERT_EQ(row().buttons().size(), 1u);
  // The tooltip is hidden by a scale of 0 while its object stays active, which is why tip() finds
  // it without asking for inactive objects.
  EXPECT_EQ(tip().localScale().x, 0.0f);

  exp().AddExperience(10);
  PerkPickButton* card = Cards().front();
  const Game::PerkConfig* taken = card->perk();
  card->OnButtonClicked();
  ASSERT_EQ(owned().buttons().size(), 2u);
  // New perks are appended, so index 0 remains the saved perk 3 and index 1 is the one just taken.
  EXPECT_EQ(owned().buttons()[1]->perk(), taken);
  EXPECT_FALSE(owned().buttons()[1]->GetComponentInChildren<engine::Button>(true)->interactable);
  ASSERT_EQ(row().buttons().size(), 2u);

  row().buttons()[1]->button->onClick.Raise();
  EXPECT_EQ(lists->GetComponentInChildren<Game::CombatPerksTooltip>()->description->text,
            engine::Localization::Get().Translate(taken->description));
  h.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(tip().localScale().x, 1.0f);
  h.StepSeconds(0.7f);
  row().buttons()[0]->button->onClick.Raise();  // a second click, 1 s later, starts again at icon 0
  EXPECT_EQ(tip().position(), row().buttons()[0]->transform()->position());
  EXPECT_EQ(lists->GetComponentInChildren<Game::CombatPerksTooltip>()->description->text, "More gold");
  // This moment is 5.2 s after the first click. The tooltip is gone 4.6 s after a click, so it can
  // still be up only if the second click restarted the countdown.
  h.StepSeconds(4.2f);
  EXPECT_FLOAT_EQ(tip().localScale().x, 1.0f);  // still up 4.2 s after the second click
  h.StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(tip().localScale().x, 0.0f);
}

TEST_F(PerkListsTest, EnteringGameplayRebuildsBothListsFromTheOwnedPerksAndHidesThePanel) {
  DataManager::SetString(SaveKeys::perksOwned, "3;1");
  BuildAll();
  BuildLists();
  PerkManager::instance->ClearRun();  // raises nothing: the lists still show the old perks
  EXPECT_EQ(owned().buttons().size(), 2u);
  // The panel is already inactive, so it is switched on first; otherwise the check that it gets
  // hidden would prove nothing.
  owned().gameObject()->SetActive(true);
  Game::GameStateManager::instance->ChangeState(Game::GameState::Gameplay);
  h.Step();
  EXPECT_TRUE(owned().buttons().empty());
  EXPECT_TRUE(row().buttons().empty());
  EXPECT_FALSE(owned().gameObject()->activeSelf());
  // Looks at the object tree as well as the list, so cards dropped from the list but left in the
  // scene would be noticed.
  EXPECT_EQ(owned().GetComponentsInChildren<PerkPickButton>(true).size(), 0u);
}

}  // namespace
