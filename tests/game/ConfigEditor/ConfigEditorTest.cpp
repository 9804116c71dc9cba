// The config editor: the walk over an asset's fields (order, nested records, referenced assets,
// lists, private and empty fields, a reference cycle), the reading of edited texts into the live
// asset, and the test ball's motion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Record.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/ConfigEditor/ConfigEditField.h"
#include "game/ConfigEditor/ConfigEditWindow.h"
#include "game/ConfigEditor/ConfigEditorTestBall.h"
#include "game/ConfigEditor/TestConfig.h"
#include "tests/game/GameTest.h"

namespace probe {
// The names listed in ENGINE_ENUM are the texts an element row shows and accepts. A text outside
// the list, such as "Lava", is refused with a message that names the allowed ones.
enum class Element { Fire, Water, Earth };
}
ENGINE_ENUM(probe::Element, Fire, Water, Earth);

namespace probe {

// A record held by value, not an asset of its own. The walk gives it a label with its field name
// and then one row for each of its fields, so an edit there must reach the asset that contains it.
struct Inner {
  float speed = 0;
  engine::Vector2 size;
  static void Describe(engine::Fields<Inner> f) {
    f.Add("speed", &Inner::speed);
    f.Add("size", &Inner::size);
  }
};

// An asset with one field of each kind the editor treats apart, and a private one.
class EditorProbe : public engine::Asset {
 public:
  int count = 0;
  float ratio = 0;
  std::string title;
  bool on = false;
  Element element = Element::Fire;
  engine::Vector3 at;
  Inner inner;
  engine::Ref<EditorProbe> next;
  std::vector<int> numbers;
  // Described below like the other fields, yet the expected layout has no row for it: leaving it
  // out is the work of the walk, not of the description.
  int _secret = 0;

  // The order of these calls is the order of the rows in the expected layout. A field added here
  // changes both that layout and the count of drawn fields.
  static void Describe(engine::Fields<EditorProbe> f) {
    f.Add("count", &EditorProbe::count);
    f.Add("ratio", &EditorProbe::ratio);
    f.Add("title", &EditorProbe::title);
    f.Add("on", &EditorProbe::on);
    f.Add("element", &EditorProbe::element);
    f.Add("at", &EditorProbe::at);
    f.Add("inner", &EditorProbe::inner);
    f.Add("next", &EditorProbe::next);
    f.Add("numbers", &EditorProbe::numbers);
    f.Add("_secret", &EditorProbe::_secret);
  }
};

}  // namespace probe

ENGINE_REGISTER(probe::EditorProbe);

namespace {

using engine::Vector3;
using Game::ConfigEditField;
using probe::EditorProbe;

class ConfigEditor : public GameTest::Fixture {
 protected:
  ConfigEditor() { h.UseContent(std::string(GQ_TEST_DATA_DIR) + "/config_editor"); }

  // A window over ProbeList, its rows under "Rows".
  void Open() {
    // Returns the root of the scene, whose first child is "Rows". That object must stay first in
    // the list, since it is found by index here, while the window finds it by its id.
    rows = Build(R"({"name": "Editor", "components": [{"type": "Canvas"}], "children": [
      {"name": "Rows", "id": "rows", "components": [{"type": "RectTransform"}]},
      {"name": "Window", "components": [{"type": "ConfigEditWindow", "fields": {"_soList": "ProbeList",
        "_parent": {"object": "rows", "type": "Transform"}, "_label": {"template": "ConfigEditLabel"},
        "_field": {"template": "ConfigEditRow"}, "_divider": {"template": "ConfigEditDivider"}}}]}]})")
               ->transform()
               ->GetChild(0);
  }

  // "label:<text>", "row:<field>=<input text>" or "divider", in the rows' order.
  std::vector<std::string> Layout() const {
    std::vector<std::string> out;
    for (int i = 0; i < rows->childCount(); ++i) {
      engine::GameObject* o = rows->GetChild(i)->gameObject();
      // The row component is tested before Text, so an object with both counts as a row. An object
      // with neither is taken for a divider.
      if (auto* row = o->GetComponent<ConfigEditField>()) {
        out.push_back("row:" + row->fieldInfo()->name + "=" + o->GetComponentInChildren<engine::InputField>()->text());
      } else if (auto* text = o->GetComponent<engine::Text>()) {
        out.push_back("label:" + text->text);
      } else {
        out.push_back("divider");
      }
    }
    return out;
  }

  // The first row of `field`.
  ConfigEditField* Row(const std::string& field) const {
    // A name can occur more than once, because the rows of a referenced asset come inside those of
    // the asset that refers to it. For "count" the first match is ProbeA's, as ProbeB's rows start
    // only at "next".
    for (int i = 0; i < rows->childCount(); ++i) {
      auto* row = rows->GetChild(i)->gameObject()->GetComponent<ConfigEditField>();
      if (row && row->fieldInfo()->name == field) return row;
    }
    ADD_FAILURE() << "no row of " << field;
    return nullptr;
  }

  // Null until Open has run; Layout and Row both read through it.
  engine::Transform* rows = nullptr;
};

// ProbeA refers to ProbeB, which refers back to ProbeA: ProbeB's rows come inside ProbeA's, and
// its reference back shows only its label.
TEST_F(ConfigEditor, TheWindowWalksPublicSetFieldsDepthFirstAndStopsAtACycle) {
  Open();
  // The lists show two formats worth knowing: an empty list gives an empty text, and a filled one
  // puts a separator after its last element too, as in "1, 2, 3, ". ProbeB's own list comes before
  // ProbeA's, because the walk finishes the referenced asset before it goes on.
  const std::vector<std::string> expected = {
      "label:ProbeA",
      "row:count=3",
      "row:ratio=0.25",
      "row:title=first",
      "row:on=True",
      "row:element=Water",
      "row:at=(1.0, 2.0, 3.0)",
      "label:inner",
      "row:speed=1.5",
      "row:size=(2.0, 4.0)",
      "label:next",
      "row:count=5",
      "row:ratio=0.0",
      "row:title=",
      "row:on=False",
      "row:element=Fire",
      "row:at=(0.0, 0.0, 0.0)",
      "label:inner",
      "row:speed=0.0",
      "row:size=(0.0, 0.0)",
      "label:next",
      "label:numbers",
      "row:numbers=",
      "label:numbers",
      "row:numbers=1, 2, 3, ",
      "divider",
  };
  EXPECT_EQ(Layout(), expected);
  // Each asset draws 11 fields: the nine without an underscore and the two inside inner. Two
  // assets give 22, and the reference back to ProbeA counts as a field but adds no third set.
  EXPECT_EQ(h.CountLog(engine::LogLevel::Info, "Drawing field: "), 22);
}

TEST_F(ConfigEditor, EditedTextsAreReadForTheFieldsKindIntoTheLiveAsset) {
  // The text typed is "1,000" but the message quotes '1.000': in a number field a comma is read as
  // a decimal point. So "1,5" gives the ratio 1.5, while "1,000" is no whole number and count
  // keeps its value.
  h.ExpectLog(engine::LogLevel::Error,
              "ConfigEditField 'count': '1.000' is not a whole number; the field is unchanged");
  h.ExpectLog(engine::LogLevel::Error,
              "ConfigEditField 'at': '1,x' is not a vector: 'x' is not a number; the field is unchanged");
  h.ExpectLog(engine::LogLevel::Error,
              "ConfigEditField 'on': 'maybe' is neither True nor False; the field is unchanged");
  h.ExpectLog(engine::LogLevel::Error,
              "ConfigEditField 'element': /element: unknown name 'Lava' (allowed: Fire, Water, Earth)");
  Open();
  // The same asset object the window edits, so the checks below see the changes with no save or
  // reload between.
  EditorProbe& a = *engine::Assets::Get<EditorProbe>("ProbeA");
  struct Edit {
    const char* field;
    const char* text;
    bool error;
  };
  // For "at", "on" and "element" a good text comes before a bad one, so the final checks also show
  // that a refused text leaves the earlier edit in place. In a vector the comma separates
  // components: "( 1, 2 )" sets x and y, and z becomes 0.
  const Edit edits[] = {
      {"ratio", "1,5", false},     {"count", "1,000", true},    {"count", "12", false},     {"at", "( 1, 2 )", false},
      {"at", "1,x", true},         {"title", "a, b ,c", false}, {"on", "False", false},     {"on", "maybe", true},
      {"element", "Earth", false}, {"element", "Lava", true},   {"numbers", "9, 9", false}, {"size", "(7, 8)", false},
  };
  for (const Edit& e : edits) {
    SCOPED_TRACE(std::string(e.field) + " <- " + e.text);
    // Cleared before each edit, so that an error from an earlier one is not counted against this
    // one.
    h.ClearLog();
    Row(e.field)->EditEnded(e.text);
    EXPECT_EQ(h.errors() > 0, e.error) << h.LogText();
  }
  EXPECT_EQ(a.ratio, 1.5f);
  EXPECT_EQ(a.count, 12);
  EXPECT_EQ(a.at, (Vector3{1, 2, 0}));
  EXPECT_EQ(a.title, "a, b ,c");
  EXPECT_FALSE(a.on);
  EXPECT_EQ(a.element, probe::Element::Earth);
  EXPECT_EQ(a.numbers, (std::vector<int>{1, 2, 3})) << "a list row edits nothing";
  EXPECT_EQ(a.inner.size, (engine::Vector2{7, 8})) << "an edit inside a nested record reaches the asset";

  // Parentheses are optional, and a component after the third is dropped: "4,5,6,7" gives (4, 5,
  // 6).
  Row("at")->EditEnded("4,5,6,7");
  EXPECT_EQ(a.at, (Vector3{4, 5, 6}));
}

// The ball goes straight to its target at its speed, ends on it, and follows a new target at once.
TEST_F(ConfigEditor, TheTestBallArrivesWithoutSwingingAndFollowsEdits) {
  auto* ball = BuildComponent<Game::ConfigEditorTestBall>(
      R"({"name": "Ball", "components": [{"type": "ConfigEditorTestBall", "fields": {"testConfig": "BallConfig"}}]})");
  Game::TestConfig& config = *engine::Assets::Get<Game::TestConfig>("BallConfig");
  float last = (config.targetPosition - ball->transform()->position()).magnitude();
  for (int frame = 0; frame < 120; ++frame) {
    h.Step();
    const float now = (config.targetPosition - ball->transform()->position()).magnitude();
    // The distance may stay equal but must not grow in any frame, which a ball that overshoots its
    // target and swings back would break.
    ASSERT_LE(now, last) << "frame " << frame;
    last = now;
  }
  EXPECT_LT(last, 0.1f);
  // Compared exactly after ten more steps, so even a small drift around the target would fail.
  const Vector3 rest = ball->transform()->position();
  h.Step(10);
  EXPECT_EQ(ball->transform()->position(), rest) << "at rest once it has arrived";

  // The target is changed in the config asset, not on the ball. One step must already move the
  // ball towards it, so the ball has to read the asset again while it runs.
  config.targetPosition = {-3, 1, 0};
  h.Step();
  EXPECT_LT(ball->transform()->position().x, rest.x);
}

}  // namespace
