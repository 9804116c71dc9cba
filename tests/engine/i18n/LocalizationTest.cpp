// Localization: loading term tables, translating, switching and remembering the language.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/i18n/Localization.h"
#include "engine/i18n/LocalizedString.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Localization;
using engine::LogLevel;
using engine::PreferenceStore;
using engine::testing::Harness;

// The content folder of the program itself, so tests using it depend on the shipped terms.
const std::filesystem::path kContent = GQ_CONTENT_DIR;
// Beside this file, found from the test data folder so that it holds however the file was compiled.
const std::filesystem::path kData = std::filesystem::path(GQ_TEST_DATA_DIR) / ".." / "engine" / "i18n" / "data";

// Starts each test with a new harness and the shipped tables loaded. The harness is declared
// first, so it exists before the shared Localization is fetched.
struct LocalizationTest : ::testing::Test {
  Harness h;
  Localization& loc = Localization::Get();
  // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs without tables.
  void SetUp() override { ASSERT_TRUE(loc.Load(kContent)); }
};

TEST_F(LocalizationTest, StartsInEnglishWithBothLanguages) {
  EXPECT_EQ(loc.currentLanguage(), "English");
  EXPECT_EQ(loc.languages(), (std::vector<std::string>{"English", "Vietnamese"}));
  // Translate returns the pattern with its placeholder still in it. Filling in arguments is a
  // separate step.
  EXPECT_EQ(loc.Translate("demo_days"), "{0} days");
  EXPECT_EQ(h.CountLog(LogLevel::Warning) + h.errors(), 0) << h.LogText();
}

// Listeners are called after the switch, so what they read is already in the new language. Setting
// the current language again succeeds but raises nothing.
TEST_F(LocalizationTest, SwitchingRaisesTheEventAndReTranslates) {
  std::vector<std::string> seen;  // what a listener reads while the event is raised
  loc.LanguageChanged.Join([&] { seen.push_back(loc.currentLanguage() + ":" + loc.Translate("demo_days")); });
  // Made while English is active and asked again after each switch. It has to look its term up on
  // every call, since a stored text would go stale.
  engine::LocalizedString days{"demo_days"};

  EXPECT_TRUE(loc.SetCurrentLanguage("Vietnamese"));
  EXPECT_EQ(seen, std::vector<std::string>{"Vietnamese:{0} ngày"});
  EXPECT_EQ(days.ToString(), "{0} ngày");

  EXPECT_TRUE(loc.SetCurrentLanguage("Vietnamese"));  // no change, no event
  EXPECT_TRUE(loc.SetCurrentLanguage("English"));
  EXPECT_EQ(seen, (std::vector<std::string>{"Vietnamese:{0} ngày", "English:{0} days"}));
  EXPECT_EQ(days.ToString(), "{0} days");
}

// A refused name changes nothing: the language stays, no listener runs and no preference is
// written.
TEST_F(LocalizationTest, UnknownLanguageKeepsTheCurrentOneAndLogs) {
  h.ExpectLog(engine::LogLevel::Warning, "Localization::SetCurrentLanguage: unknown language");
  int raised = 0;
  loc.LanguageChanged.Join([&] { ++raised; });
  // Names are matched by exact case, so english is as unknown as French.
  for (const char* name : {"French", "english", ""}) {
    EXPECT_FALSE(loc.SetCurrentLanguage(name)) << name;
  }
  EXPECT_EQ(loc.currentLanguage(), "English");
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(h.CountLog(LogLevel::Warning, "unknown language"), 3);
  EXPECT_FALSE(PreferenceStore::Current().HasKey(Localization::kLanguageKey));
}

// The exception is caught and logged, and SetCurrentLanguage still returns true with the new
// language active.
TEST_F(LocalizationTest, ThrowingListenerIsLoggedAndTheSwitchStands) {
  h.ExpectLog(engine::LogLevel::Error, "LanguageChanged listener of engine: std::runtime_error: label gone");
  loc.LanguageChanged.Join([] { throw std::runtime_error("label gone"); });
  EXPECT_TRUE(loc.SetCurrentLanguage("Vietnamese"));
  EXPECT_EQ(loc.currentLanguage(), "Vietnamese");
  EXPECT_EQ(h.errors("label gone"), 1) << h.LogText();
}

// A missing term is shown as its own key. The warning comes once for each term and language, so a
// label drawn every frame does not flood the log.
TEST_F(LocalizationTest, MissingTermShowsItsKeyAndLogsOncePerLanguage) {
  h.ExpectLog(engine::LogLevel::Warning, "term 'ui_nowhere' is missing");
  EXPECT_EQ(loc.Translate("ui_nowhere"), "ui_nowhere");
  EXPECT_EQ(loc.Translate("ui_nowhere"), "ui_nowhere");
  EXPECT_EQ(h.CountLog(LogLevel::Warning, "'ui_nowhere'"), 1);

  // The new language has not warned about this term yet, so the next lookup logs again and the
  // total becomes 2.
  loc.SetCurrentLanguage("Vietnamese");
  EXPECT_EQ(engine::LocalizedString{"ui_nowhere"}.ToString(), "ui_nowhere");
  // LocalizedString has already caused the warning for Vietnamese, so this direct call adds none:
  // both share the same memory.
  EXPECT_EQ(loc.Translate("ui_nowhere"), "ui_nowhere");
  EXPECT_EQ(h.CountLog(LogLevel::Warning, "'ui_nowhere'"), 2);
}

TEST_F(LocalizationTest, TheEmptyTermIsNoTextAndLogsNothing) {
  EXPECT_EQ(loc.Translate(""), "");
  EXPECT_EQ(h.CountLog(LogLevel::Warning), 0) << h.LogText();
}

// Uses two separate objects, so the language can only pass from one to the other through the
// preference store.
TEST(LocalizationPersistence, LanguageIsSavedAndRestoredAtLoad) {
  Harness h;
  // A fresh store in memory, so the test neither reads nor changes saved preferences.
  PreferenceStore::SetCurrent(PreferenceStore::OpenInMemory());
  {
    // The scope ends the first object before the second loads, as a restart would.
    Localization first;
    ASSERT_TRUE(first.Load(kContent));
    first.SetCurrentLanguage("Vietnamese");
  }
  EXPECT_EQ(PreferenceStore::Current().GetString(Localization::kLanguageKey), "Vietnamese");
  Localization second;
  ASSERT_TRUE(second.Load(kContent));
  // Load itself applied the saved language, as no call to SetCurrentLanguage was made on this
  // object.
  EXPECT_EQ(second.currentLanguage(), "Vietnamese");
  EXPECT_EQ(second.Translate("demo_title"), "Đường Ngọc");
}

// A saved name without a table is reported once and English is used, so an old preference cannot
// leave the program without text.
TEST(LocalizationPersistence, SavedLanguageThatIsNotLoadedFallsBackToEnglish) {
  Harness h;
  h.ExpectLog(engine::LogLevel::Warning, "the saved language 'Klingon' is not loaded");
  // Stored before Load, because that is when the saved language is looked up.
  PreferenceStore::Current().SetString(Localization::kLanguageKey, "Klingon");
  Localization loc;
  ASSERT_TRUE(loc.Load(kContent));
  EXPECT_EQ(loc.currentLanguage(), "English");
  EXPECT_EQ(h.CountLog(LogLevel::Warning, "'Klingon'"), 1);
}

// Each fault is confined to its own part: an unreadable file or one that is not an object is
// dropped whole, while a bad entry costs only that term.
TEST(LocalizationLoad, BadFilesAreReportedAndTheGoodOnesLoad) {
  Harness h;
  h.ExpectLog(engine::LogLevel::Error, "Broken.json: not valid JSON");
  h.ExpectLog(engine::LogLevel::Error, "English.json: /count: the text is number");
  h.ExpectLog(engine::LogLevel::Error, "List.json: the top level is array");
  h.ExpectLog(engine::LogLevel::Warning, "term 'count' is missing in English");
  Localization loc;
  ASSERT_TRUE(loc.Load(kData / "mixed"));
  // Neither Broken nor List became a language.
  EXPECT_EQ(loc.languages(), std::vector<std::string>{"English"});
  EXPECT_EQ(loc.Translate("hello"), "Hello");
  EXPECT_EQ(loc.Translate("bye"), "Bye");
  EXPECT_EQ(h.errors("Broken.json: not valid JSON"), 1) << h.LogText();
  EXPECT_EQ(h.errors("List.json: the top level is array"), 1) << h.LogText();
  EXPECT_EQ(h.errors("English.json: /count: the text is number"), 1) << h.LogText();
  // The number stored under count was rejected at load, so the term is treated as missing and its
  // key is shown.
  EXPECT_EQ(loc.Translate("count"), "count");
}

// A failed Load returns false and leaves the tables and the chosen language as they were.
TEST(LocalizationLoad, NoTablesKeepsWhatWasLoaded) {
  Harness h;
  h.ExpectLog(engine::LogLevel::Error, "no language table could be read");
  h.ExpectLog(engine::LogLevel::Error, "Localization::Load: cannot list");
  Localization loc;
  ASSERT_TRUE(loc.Load(kContent));
  // Switched away from the default, so a failed load that resets to English would be noticed.
  ASSERT_TRUE(loc.SetCurrentLanguage("Vietnamese"));
  for (const char* root : {"empty", "nowhere"}) {
    // Cleared in each round, so the count of 1 belongs to this root alone.
    h.ClearLog();
    EXPECT_FALSE(loc.Load(kData / root)) << root;
    EXPECT_EQ(h.errors(), 1) << h.LogText();
    EXPECT_EQ(loc.currentLanguage(), "Vietnamese");
    EXPECT_EQ(loc.Translate("demo_days"), "{0} ngày");
  }
}

// Before the first Load there is no language, so its name is empty and a lookup returns the term
// with a warning of its own.
TEST(LocalizationLoad, TranslateBeforeLoadShowsTheTerm) {
  Harness h;
  h.ExpectLog(engine::LogLevel::Warning, "term 'demo_days' asked before any language was loaded");
  Localization loc;
  EXPECT_EQ(loc.Translate("demo_days"), "demo_days");
  EXPECT_EQ(loc.currentLanguage(), "");
  EXPECT_EQ(h.CountLog(LogLevel::Warning, "before any language was loaded"), 1);
}

// The shipped tables: every term exists in every language, so a switch never shows a key.
TEST(ShippedTerms, EveryLanguageHasTheSameTerms) {
  // Maps each language, taken from the file name without its extension, to its set of terms.
  std::map<std::string, std::set<std::string>> terms;
  for (auto& entry : std::filesystem::directory_iterator(kContent / "i18n")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    // Parsed directly and not through Localization. Invalid JSON throws here and fails the test.
    nlohmann::json table = nlohmann::json::parse(in);
    for (auto& [term, text] : table.items()) terms[entry.path().stem().string()].insert(term);
  }
  // Makes sure the lookup of English in the loop below finds an entry. Otherwise operator[] would
  // add an empty one to the map while it is being walked.
  ASSERT_TRUE(terms.count("English") && terms.count("Vietnamese"));
  // Sets are compared as equal, so a term missing from a language fails and so does one that
  // English lacks.
  for (auto& [language, set] : terms) EXPECT_EQ(set, terms["English"]) << language;
}

}  // namespace
