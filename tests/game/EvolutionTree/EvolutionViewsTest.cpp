/*
 * Checks two views of the evolution tree without the panel that normally feeds them. The rank
 * label reads the saved rank when it is enabled, then follows the panel's static event and the
 * language. The progress bar holds no state to load: it is handed the sum, the rank and the config
 * by each UpdateProgress call. One part is driven through the store and events, the other by
 * direct calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/AssetDatabase.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/EvolutionTree/Config/EvolutionTreeConfig.h"
#include "game/EvolutionTree/Views/EvolutionProgressBar.h"
#include "game/EvolutionTree/Views/EvolutionStepLabel.h"
#include "game/EvolutionTree/Views/EvolutionTreePanel.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"
#include "tests/game/EvolutionTree/EvolutionWorld.h"

namespace {

using Game::DataManager;
using Game::SaveKeys;

// The text starts as a dash, so a rank title found in it was put there by the label.
constexpr const char* kStepLabel = R"({"name": "Rank", "components": [{"type": "RectTransform"},
  {"type": "Text", "fields": {"text": "-"}}, {"type": "EvolutionStepLabel", "fields": {"_evolutionTreeConfig": "TestEvolutionTree"}}]})";

using EvolutionViewsTest = EvolutionWorld::Fixture;

TEST_F(EvolutionViewsTest, TheStepLabelShowsTheSavedRankThenFollowsRankAndLanguageChangesWhileEnabled) {
  struct Case {
    int saved;  // -100: none
    const char* shown;
  };
  // A missing rank reads as the first one, and 9, beyond the last of the two ranks, is shown as
  // the last.
  for (Case c : {Case{-100, "Novice"}, Case{1, "Adept"}, Case{9, "Adept"}}) {
    SCOPED_TRACE(c.saved);
    DataManager::DeleteAll();
    if (c.saved != -100) DataManager::SetInt(SaveKeys::evolutionStep, c.saved);
    auto* label = BuildComponent<Game::EvolutionStepLabel>(kStepLabel);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, c.shown);
    engine::Object::Destroy(label->gameObject());
    h.Step();
  }

  auto* label = BuildComponent<Game::EvolutionStepLabel>(kStepLabel);
  auto text = [&] { return label->GetComponent<engine::Text>()->text; };
  Game::EvolutionTreePanel::EvolutionStepChanged.Raise(1);
  EXPECT_EQ(text(), "Adept");
  engine::Localization::Get().SetCurrentLanguage("Vietnamese");
  EXPECT_EQ(text(), "Lão luyện");
  // Disabled, the label must miss both the rank event and the language change, so the old
  // Vietnamese text stays.
  label->SetEnabled(false);
  Game::EvolutionTreePanel::EvolutionStepChanged.Raise(0);
  engine::Localization::Get().SetCurrentLanguage("English");
  EXPECT_EQ(text(), "Lão luyện");
  DataManager::SetInt(SaveKeys::evolutionStep, 0);
  // Enabling reads everything anew. The rank comes from the value just saved, as the event raised
  // meanwhile was not heard, and the title is in the language now current.
  label->SetEnabled(true);
  EXPECT_EQ(text(), "Novice");
}

TEST_F(EvolutionViewsTest, ABarWithoutStepIconsIsReportedAndStillShowsItsNumbers) {
  h.ExpectLog(engine::LogLevel::Error, "EvolutionProgressBar 'Bar': _stepIcons is empty; the rank icons are not shown");
  h.ExpectLog(engine::LogLevel::Error,
              "EvolutionProgressBar.UpdateProgress: rank 2 is outside the 2 ranks of 'TestEvolutionTree'");
  // The four title fields all point to one text, so what it ends up showing depends on the order
  // of writes. The current level has a text of its own and is the one checked.
  engine::GameObject* o = Build(R"({"name": "Bar", "components": [{"type": "RectTransform"},
    {"type": "EvolutionProgressBar", "fields": {"_progressBar": {"component": "fill"}, "_currentTitle": {"component": "t"},
     "_nextTitle": {"component": "t"}, "_currentLevel": {"component": "level"}, "_currentTitleLevel": {"component": "t"},
     "_nextTitleLevel": {"component": "t"}, "_stepIcons": [], "_currentStepIcon": {"component": "icon"},
     "_nextStepIcon": {"component": "icon"}}}],
   "children": [
    {"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image", "id": "fill"}]},
    {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image", "id": "icon"}]},
    {"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text", "id": "t"}]},
    {"name": "Level", "components": [{"type": "RectTransform"}, {"type": "Text", "id": "level"}]}]})");
  // The empty icon list is reported while the bar is built, before any update.
  EXPECT_EQ(h.errors("_stepIcons is empty"), 1) << h.LogText();
  auto* bar = o->GetComponent<Game::EvolutionProgressBar>();
  const auto& config = *engine::Assets::Get<Game::EvolutionTreeConfig>("TestEvolutionTree");
  // Rank 1 runs from 4 to 8, so a sum of 6 fills (6 - 4) / (8 - 4) = 0.5. The missing icons cost
  // only the icon, which stays null.
  bar->UpdateProgress(6, 1, config);
  EXPECT_EQ(o->transform()->Find("Level")->gameObject()->GetComponent<engine::Text>()->text, "6");
  EXPECT_FLOAT_EQ(o->transform()->Find("Fill")->gameObject()->GetComponent<engine::Image>()->fillAmount(), 0.5f);
  EXPECT_EQ(o->transform()->Find("Icon")->gameObject()->GetComponent<engine::Image>()->sprite, nullptr);
  // Ranks count from 0, so with two of them index 2 is the first one outside.
  bar->UpdateProgress(6, 2, config);  // no such rank
  EXPECT_EQ(h.errors("rank 2 is outside the 2 ranks"), 1) << h.LogText();
}

}  // namespace
