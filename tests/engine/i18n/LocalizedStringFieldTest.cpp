// LocalizedString as a content field: the term as a JSON string.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/data/Fields.h"
#include "engine/i18n/LocalizedString.h"
#include "engine/testing/Harness.h"

namespace {

using engine::LocalizedString;
using engine::testing::Harness;

// Passes a one-field struct through the field list built from its Describe, from JSON to the term
// and back. The member's initial value serves twice: as the default the list reports and as the
// value a refused read must leave in place.
struct Label {
  LocalizedString locID{"ui_default"};
  static void Describe(engine::Fields<Label> f) { f.Add("locID", &Label::locID); }
};

TEST(LocalizedStringField, ReadsAndWritesTheTerm) {
  Harness h;
  const engine::FieldList& fields = engine::FieldList::Of<Label>();
  EXPECT_EQ(fields.Defaults(), (nlohmann::json{{"locID", "ui_default"}}));

  Label label;
  engine::ReadContext read("Label.json");
  fields.Read(&label, nlohmann::json{{"locID", "ui_days_target"}}, read);
  EXPECT_EQ(read.errors(), 0);
  EXPECT_EQ(label.locID.term, "ui_days_target");

  engine::Json out;
  engine::WriteContext write;
  fields.Write(&label, out, write);
  EXPECT_EQ(out, (nlohmann::json{{"locID", "ui_days_target"}}));
}

TEST(LocalizedStringField, AnythingButAStringIsAnErrorAndKeepsTheTerm) {
  Harness h;
  h.ExpectLog(engine::LogLevel::Error, "Label.json: /locID: expected a translation term");
  // A number, an object and null: in each the key is present but its value is no string, so even
  // null counts as an error rather than as a request for the default.
  for (const char* text : {R"({"locID": 3})", R"({"locID": {"term": "x"}})", R"({"locID": null})"}) {
    Label label;
    engine::ReadContext read("Label.json");
    engine::FieldList::Of<Label>().Read(&label, nlohmann::json::parse(text), read);
    EXPECT_EQ(read.errors(), 1) << text;
    EXPECT_EQ(label.locID.term, "ui_default") << text;
    EXPECT_EQ(h.errors("Label.json: /locID: expected a translation term"), 1) << text << "\n" << h.LogText();
    // Without this the second row would find two errors.
    h.ClearLog();
  }
}

}  // namespace
