// LocalizedText: a Text that shows its term's translation and follows the language.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/LocalizedText.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"

namespace {

using engine::LogLevel;

// Puts a LocalizedText beside a Text on one object and checks when the Text is rewritten: on
// Refresh, on a language switch while active, and on activation after a switch it missed. The
// other case has no Text to write to.
TEST(LocalizedText, ShowsTheTranslationWhenEnabledAndAgainAfterEachLanguageSwitch) {
  engine::testing::Harness h;
  engine::Localization& loc = engine::Localization::Get();
  ASSERT_TRUE(loc.Load(GQ_CONTENT_DIR));
  engine::GameObject* o = h.Create("Label");
  auto* text = o->AddComponent<engine::Text>();
  auto* label = o->AddComponent<engine::LocalizedText>();
  label->term = "menu_play";
  // The term is set after AddComponent, so this call brings it to the Text; the later switches
  // need none.
  label->Refresh();
  EXPECT_EQ(text->text, "Play");
  loc.SetCurrentLanguage("Vietnamese");
  EXPECT_EQ(text->text, "Chơi");
  o->SetActive(false);
  loc.SetCurrentLanguage("English");
  EXPECT_EQ(text->text, "Chơi") << "a hidden label does not listen";
  o->SetActive(true);
  EXPECT_EQ(text->text, "Play") << "and catches up when shown";
  EXPECT_EQ(h.CountLog(LogLevel::Warning), 0) << h.LogText();
}

TEST(LocalizedText, WithoutATextItWarnsOnceAndDoesNothing) {
  engine::testing::Harness h;
  h.ExpectLog(engine::LogLevel::Warning, "LocalizedText on 'Bare': the object has no Text");
  engine::GameObject* o = h.Create("Bare");
  auto* label = o->AddComponent<engine::LocalizedText>();
  label->term = "menu_play";
  label->Refresh();
  // The second call meets the same missing Text but must stay silent, so the count below stays 1.
  label->Refresh();
  EXPECT_EQ(h.CountLog(LogLevel::Warning, "has no Text"), 1) << h.LogText();
}

}  // namespace
