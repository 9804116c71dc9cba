// Reading JSON text: every failure names the label and the JSON path; nothing in the text can
// crash the reader or slip through as an unlocated exception.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/data/JsonFile.h"
#include "engine/data/ObjectReader.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Json;
using engine::LogLevel;
using engine::testing::Harness;

// Repeats open, then writes inner once, then repeats close, depth times each. Nested(2, "[", "0",
// "]") gives [[0]], and an empty close leaves the text unterminated.
std::string Nested(std::size_t depth, const std::string& open, const std::string& inner, const std::string& close) {
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) text += open;
  text += inner;
  for (std::size_t i = 0; i < depth; ++i) text += close;
  return text;
}

struct BadText {
  const char* name;
  std::string text;
  std::string message;  // the whole error line after "t.json: "
};

// GoogleTest finds this by overload and prints the short name, where the default output would
// include the text, which for DeepArrays is 50000 brackets.
void PrintTo(const BadText& c, std::ostream* os) { *os << c.name; }

class JsonErrors : public ::testing::TestWithParam<BadText> {};

// A failed parse returns false, logs one error with label, path and position, and leaves the
// output value alone.
TEST_P(JsonErrors, FailWithOneLocatedError) {
  Harness h;
  h.ExpectLog(engine::LogLevel::Error, "t.json: " + GetParam().message);
  // Filled beforehand, so that a parser which clears or partly fills its output before failing is
  // caught.
  Json out = Json::object({{"kept", 1}});
  EXPECT_FALSE(engine::ParseJson(GetParam().text, "t.json", out));
  ASSERT_EQ(h.errors(), 1) << h.LogText();
  EXPECT_EQ(h.log().back().text, "t.json: " + GetParam().message);
  EXPECT_EQ(out, Json::object({{"kept", 1}}));  // the caller's value is untouched
}

// Columns count from 1 and point at the last character read: in HugeNumber the digits of 1e400
// fill columns 16 to 20, so 20 is reported. DeepArrays fails at column 257, the first bracket past
// 256 open ones, and its path has kMaxJsonDepth steps of /0: two written out and the rest from
// Nested.
const BadText kBadTexts[] = {
    {"Syntax", "{\n  \"a\": [1, 2,]\n}",
     "/a/2: invalid JSON at line 2, column 14: syntax error while parsing value - "
     "unexpected ']'; expected '[', '{', or a literal"},
    {"HugeNumber", "{\"hp\": {\"max\": 1e400}}",
     "/hp/max: invalid JSON at line 1, column 20: number overflow parsing '1e400'"},
    {"HugeNegative", "[0, -1e999]", "/1: invalid JSON at line 1, column 10: number overflow parsing '-1e999'"},
    {"DeepArrays", Nested(50000, "[", "", "]"),
     "/0/0" + Nested(engine::kMaxJsonDepth - 2, "/0", "", "") +
         ": invalid JSON at line 1, column 257: nesting deeper than 256 arrays and objects"},
    {"Truncated", "{\"a\": {\"b\": ",
     "/a/b: invalid JSON at line 1, column 12: syntax error while parsing value - "
     "unexpected end of input; expected '[', '{', or a literal"},
};

INSTANTIATE_TEST_SUITE_P(Texts, JsonErrors, ::testing::ValuesIn(kBadTexts),
                         [](const auto& test) { return std::string(test.param.name); });

// Repeated keys are warned about but do not fail the parse. In paths ~ is written ~0 and / is
// written ~1, as in JSON Pointer, so the key x~/ appears as x~0~1 in the path and unchanged in the
// quotes.
TEST(JsonFile, DuplicateKeysWarnWithThePathAndTheLastOneWins) {
  Harness h;
  h.ExpectLog(engine::LogLevel::Warning, "t.json: /list/1/hp: duplicate key 'hp'");
  h.ExpectLog(engine::LogLevel::Warning, "t.json: /list/1/x~0~1: duplicate key 'x~/'");
  h.ExpectLog(engine::LogLevel::Warning, "t.json: /list: duplicate key 'list'");
  Json out;
  ASSERT_TRUE(
      engine::ParseJson(R"({"list": [{}, {"hp": 1, "x~/": 0, "hp": 2, "x~/": 3}], "list": [4]})", "t.json", out));
  // The second list replaces the first as a whole and nothing is merged. The warnings from inside
  // the dropped list are still logged, ahead of the one for list itself.
  EXPECT_EQ(out, Json::parse(R"({"list": [4]})"));
  ASSERT_EQ(h.CountLog(LogLevel::Warning), 3) << h.LogText();
  EXPECT_EQ(h.log()[0].text, "t.json: /list/1/hp: duplicate key 'hp' (the last one wins)");
  EXPECT_EQ(h.log()[1].text, "t.json: /list/1/x~0~1: duplicate key 'x~/' (the last one wins)");
  EXPECT_EQ(h.log()[2].text, "t.json: /list: duplicate key 'list' (the last one wins)");
}

TEST(JsonFile, NestingUpToTheLimitReads) {
  Harness h;
  Json out;
  // Exactly kMaxJsonDepth arrays around a string that holds [, { and an escaped quote. Brackets
  // inside a string must not count as nesting, or this text would go over the limit.
  EXPECT_TRUE(engine::ParseJson(Nested(engine::kMaxJsonDepth, "[", "\"[{\\\"\"", "]"), "t.json", out));
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

TEST(JsonFile, ObjectTreeNestedFarTooDeepIsRefusedWithoutCrashing) {
  Harness h;
  h.ExpectLog(engine::LogLevel::Error, "nesting deeper than");
  // Each repetition opens an object and an array, so it adds two levels and the path grows by
  // /children/0 each time.
  const std::string text = Nested(50000, R"({"name": "n", "children": [)", "{}", "]}");
  EXPECT_EQ(engine::LoadObjectTree(text, "templates/Deep.json"), nullptr);
  ASSERT_EQ(h.errors(), 1) << h.LogText();
  EXPECT_NE(h.log().back().text.find("templates/Deep.json: /children/0/children/0/"), std::string::npos);
  EXPECT_NE(h.log().back().text.find("nesting deeper than 256"), std::string::npos);
}

}  // namespace
