// Load errors: each fault gives exactly one error naming the file and the JSON path, and the rest
// of the content still loads.
#include <gtest/gtest.h>

#include <string>

#include "TestTypes.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Content.h"
#include "engine/data/TemplateDatabase.h"
#include "engine/testing/Harness.h"

namespace {

using namespace datatest;
using engine::GameObject;
using engine::testing::Harness;

// One faulty file and the error it must cause. The file and where fields form the start of the
// line, while reason may stand anywhere in it.
struct ErrorCase {
  const char* file;
  const char* where;   // "<JSON path>: " as it follows the file name
  const char* reason;  // part of the reason
};

// Makes a failing case show its file name in place of the raw struct.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.file; }

// The single list behind the expected log lines, the parameterized cases and the total error
// count. A new faulty file in data_errors needs a row here, and a row whose file gives no error
// fails its own case.
const ErrorCase kCases[] = {
    {"templates/BadJson.json", "", "invalid JSON at line 4, column 23"},
    {"templates/UnknownComponentType.json", "/components/1/type: ", "unknown component type 'Jetpack'"},
    {"templates/UnknownField.json", "/components/0/fields/maxHealt: ", "unknown field 'maxHealt' of Health"},
    {"templates/WrongType.json", "/components/0/fields/maxHealth: ", "expected an integer, got string \"ten\""},
    {"templates/WrongEnumName.json",
     "/components/0/fields/element: ", "unknown name 'Lava' (allowed: Fire, Water, Earth)"},
    {"templates/NestedWrongType.json",
     "/children/0/components/1/fields/stats/armor: ", "expected an integer, got number 2.5"},
    {"templates/UnknownObjectKey.json", "/postion: ", "unknown key 'postion'"},
    {"templates/DanglingObjectRef.json", "/components/0/fields/inner: ", "unknown object id 'ghost'"},
    {"templates/DanglingTemplateRef.json", "/components/0/fields/outer: ", "unknown template 'Nowhere'"},
    {"templates/DanglingTemplateInstance.json", "/children/1/template: ", "unknown template 'Nowhere'"},
    {"templates/SelfInstance.json", "/children/0/template: ", "template 'SelfInstance' refers to itself"},
    {"assets/UnknownAssetType.json", "/type: ", "unknown asset type 'Treasure'"},
    {"assets/WrongAssetField.json", "/startAmount: ", "expected an integer, got string \"lots\""},
    {"assets/TwinB.json", "/name: ", "duplicate Currency name 'Twin' (also in assets/TwinA.json)"},
    {"assets/UnknownRecordType.json", "/effects/1/type: ", "unknown record type 'Poison'"},
    {"assets/DanglingAssetRef.json", "/exchange: ", "unknown asset 'Platinum' (expected a Currency)"},
};

// Loads every template and asset of tests/data/data_errors, each file holding one fault.
class LoadErrors : public ::testing::Test {
 protected:
  // Both databases are brought up here so that the tests can read their errors from the log
  // straight away. The root is set first, because it decides which folder they load from.
  LoadErrors() {
    engine::Content::SetRoot(GQ_TEST_DATA_DIR "/data_errors");
    engine::TemplateDatabase::Current();
    engine::AssetDatabase::Current();
    for (const ErrorCase& c : kCases) h.ExpectLog(engine::LogLevel::Error, std::string(c.file) + ": " + c.where);
  }
  // Error lines about `file` (lines that start with its name).
  std::vector<std::string> ErrorsOf(const std::string& file) const {
    std::vector<std::string> out;
    for (auto& line : h.log()) {
      // rfind with position 0 matches only at the start of the line. A line that merely mentions a
      // file further on, as the TwinB error does with assets/TwinA.json, is therefore not counted
      // for that other file.
      if (line.level == engine::LogLevel::Error && line.text.rfind(file + ":", 0) == 0) out.push_back(line.text);
    }
    return out;
  }
  // Gives null when no template of that name was loaded, as for BadJson, so callers check the
  // result before using it.
  GameObject* Template(const std::string& name) { return engine::TemplateDatabase::Current().Find(name); }

  Harness h;
};

// Joins the loading fixture with the parameter interface, so each table row runs against a fresh
// load.
class LoadErrorTable : public LoadErrors, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(LoadErrorTable, GivesOneErrorWithFileAndPath) {
  const ErrorCase& c = GetParam();
  std::vector<std::string> errors = ErrorsOf(c.file);
  // Asserted, not just expected, because the lines below read errors[0].
  ASSERT_EQ(errors.size(), 1u) << h.LogText();
  const std::string& line = errors[0];
  EXPECT_EQ(line.rfind(std::string(c.file) + ": " + c.where, 0), 0u) << line;
  EXPECT_NE(line.find(c.reason), std::string::npos) << line;
}

// Turns templates/BadJson.json into the test name BadJson. The folder is dropped, so file names
// must differ between templates and assets, since GoogleTest requires unique names.
INSTANTIATE_TEST_SUITE_P(Files, LoadErrorTable, ::testing::ValuesIn(kCases), [](const auto& test) {
  std::string name = test.param.file;
  name = name.substr(name.find('/') + 1);
  return name.substr(0, name.find('.'));
});

// Compares the total with the table size, which catches follow-up errors and errors from files
// that have no row.
TEST_F(LoadErrors, NothingElseIsReported) { EXPECT_EQ(h.errors(), static_cast<int>(std::size(kCases))) << h.LogText(); }

// One fault costs only the part it sits in: a field, a component, a child or a list entry. A file
// that is not valid JSON at all gives no template.
TEST_F(LoadErrors, LoadingCarriesOnWithWhatItCan) {
  GameObject* unknownField = Template("UnknownField");
  ASSERT_TRUE(unknownField);
  EXPECT_EQ(unknownField->GetComponent<Health>()->maxHealth, 7);
  GameObject* wrongType = Template("WrongType");
  ASSERT_TRUE(wrongType);
  // The rejected text "ten" leaves the default of 100 from Health, and the element field of the
  // same component is still read.
  EXPECT_EQ(wrongType->GetComponent<Health>()->maxHealth, 100);
  EXPECT_EQ(wrongType->GetComponent<Health>()->element, Element::Water);
  GameObject* unknownType = Template("UnknownComponentType");
  ASSERT_TRUE(unknownType);
  EXPECT_EQ(unknownType->components().size(), 2u);  // Transform and Health
  EXPECT_EQ(unknownType->GetComponent<Health>()->maxHealth, 8);
  GameObject* dangling = Template("DanglingObjectRef");
  ASSERT_TRUE(dangling);
  // An id that cannot be resolved leaves the reference empty, while the asset reference in the
  // same component still resolves.
  EXPECT_FALSE(dangling->GetComponent<Linker>()->inner);
  EXPECT_EQ(dangling->GetComponent<Linker>()->currency.get(), engine::Assets::Get<Currency>("Gold"));
  GameObject* instance = Template("DanglingTemplateInstance");
  ASSERT_TRUE(instance);
  // The entry at /children/1 names an unknown template and is left out, so one child remains.
  EXPECT_EQ(instance->transform()->childCount(), 1);
  EXPECT_EQ(Template("BadJson"), nullptr);

  EXPECT_EQ(engine::Assets::Get<Currency>("Twin")->startAmount, 1);  // the first file wins
  auto* broken = engine::Assets::Get<Currency>("Broken");
  ASSERT_TRUE(broken);
  // The text "lots" is not an integer, so the amount stays at its default of 0 and the exchange
  // field still loads.
  EXPECT_EQ(broken->startAmount, 0);
  EXPECT_EQ(broken->exchange.get(), engine::Assets::Get<Currency>("Gold"));
  auto* odd = engine::Assets::Get<Currency>("Odd");
  ASSERT_TRUE(odd);
  ASSERT_EQ(odd->effects.size(), 2u);
  EXPECT_TRUE(dynamic_cast<Burn*>(odd->effects[0].get()));
  // The unknown record type leaves a null entry in its place, so code that walks effects has to
  // expect null and the indexes still match the file.
  EXPECT_EQ(odd->effects[1], nullptr);
}

}  // namespace
