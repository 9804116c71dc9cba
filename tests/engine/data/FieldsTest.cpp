// Field descriptions: every kind through save and load, defaults and order, tool access, names.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "TestTypes.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Content.h"
#include "engine/data/ObjectReader.h"
#include "engine/data/ObjectWriter.h"
#include "engine/data/TemplateDatabase.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/Harness.h"

namespace {

using namespace datatest;
using engine::FieldKind;
using engine::FieldList;
using engine::GameObject;
using engine::Json;
using engine::testing::Harness;

// Rotations equal up to float rounding (Angle's acos is too coarse near zero).
bool SameRotation(engine::Quaternion a, engine::Quaternion b) {
  // A quaternion and its negative are the same rotation, hence the absolute value. For unit
  // quaternions the dot product is the cosine of half the angle between them, so this limit admits
  // about 0.16 degrees.
  return std::abs(engine::Quaternion::Dot(a, b)) > 1 - 1e-6f;
}

class FieldsTest : public ::testing::Test {
 protected:
  FieldsTest() { engine::Content::SetRoot(GQ_TEST_DATA_DIR "/data_content"); }
  Harness h;
};

TEST_F(FieldsTest, EveryKindRoundTripsThroughJson) {
  auto* gold = engine::Assets::Get<Currency>("Gold");
  auto* silver = engine::Assets::Get<Currency>("Silver");
  GameObject* gem = engine::Templates::Get("Gem");
  ASSERT_TRUE(gold && silver && gem);

  // The unique_ptr owns the tree while it is dormant. Place hands the child over to its parent, so
  // the plain `child` pointer stays good as long as `root` does.
  auto root = GameObject::CreateDormant("Root");
  root->transform()->SetLocalPosition({1, 2, 3});
  root->transform()->SetLocalEulerAngles({0, 0, 45});
  root->transform()->SetLocalScale({2, 2, 1});
  GameObject* child = GameObject::Place(GameObject::CreateDormant("Child"), root->transform());
  // Inactive here and disabled below are not the starting states, so a save that left either out
  // would be noticed.
  child->SetActive(false);
  auto* childHealth = child->AddComponent<Health>();
  childHealth->maxHealth = 9;
  childHealth->SetEnabled(false);

  auto* e = root->AddComponent<Everything>();
  e->flag = true;
  e->count = -7;
  e->ratio = 0.1f;
  e->label = "h\u00e9llo \"quoted\"";
  e->element = Element::Earth;
  e->v2 = {1.5f, -2};
  e->v3 = {1, 2, 3};
  e->cell = {3, -4};
  e->tint = {1, 0.5f, 0.25f, 0.75f};  // not exact in bytes: written as an array
  e->spin = engine::Quaternion::Euler(0, 0, 90);
  // JSON has no number for infinity, so the second key's last value needs a written form of its
  // own to come back equal.
  e->curve = engine::AnimationCurve({{0, 1, 0, 0}, {0.5f, 0.25f, -1, INFINITY}, {1, 0, 0, 0}});
  e->numbers = {1, 2, 3};
  e->switches = {true, false, true};
  // The empty word must survive as an element and not be dropped from the list.
  e->words = {"a", ""};
  e->stats = {3, 0.25f, {1, 1}};
  e->statsList = {{4, 1, {}}, {5, 2, {0, -1}}};
  auto burn = std::make_unique<Burn>();
  burn->power = 4;
  burn->seconds = 0.5f;
  // The field holds a base pointer, so the saved form has to name the concrete type; the
  // dynamic_cast after loading checks that. `burn` is null from here on.
  e->effect = std::move(burn);
  auto freeze = std::make_unique<Freeze>();
  freeze->shatter = true;
  // A reference inside an owned polymorphic value, which has to be redirected to the loaded tree
  // just like one held directly by a component.
  freeze->shard = child;
  e->effects.push_back(std::move(freeze));
  // A null entry keeps its place, so the loaded list still has two elements.
  e->effects.push_back(nullptr);
  e->currency = gold;
  e->currencies = {silver, gold};
  // The child is referred to in three ways, as object, component and transform, and each must find
  // its own counterpart in the loaded tree.
  e->target = child;
  e->targetHealth = childHealth;
  e->anchor = child->transform();
  e->prefab = gem;
  e->prefabHealth = gem->GetComponent<Health>();
  // The root refers to itself here, so its own reference has to resolve within the tree being
  // loaded.
  e->objects = {root.get(), child, nullptr};
  root->AddComponent<Health>()->element = Element::Water;

  std::string text = engine::SaveObjectTree(*root);
  auto loaded = engine::LoadObjectTree(text, "roundtrip.json");
  ASSERT_TRUE(loaded) << text;
  EXPECT_EQ(h.errors(), 0) << h.LogText();
  // Saving the copy again must give the same text, which also covers details the comparisons below
  // don't look at, such as the ids.
  EXPECT_EQ(engine::SaveObjectTree(*loaded), text);

  auto* l = loaded->GetComponent<Everything>();
  ASSERT_TRUE(l);
  GameObject* lChild = loaded->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(loaded->transform()->localPosition(), engine::Vector3(1, 2, 3));
  // Rotations are saved as Euler angles in degrees, so the quaternion computed on loading may
  // differ in its last bits; the plain fields are compared exactly.
  EXPECT_TRUE(SameRotation(loaded->transform()->localRotation(), root->transform()->localRotation()));
  EXPECT_EQ(loaded->transform()->localScale(), engine::Vector3(2, 2, 1));
  EXPECT_FALSE(lChild->activeSelf());
  EXPECT_FALSE(lChild->GetComponent<Health>()->enabled());
  EXPECT_EQ(lChild->GetComponent<Health>()->maxHealth, 9);
  EXPECT_EQ(loaded->GetComponent<Health>()->element, Element::Water);

  EXPECT_EQ(l->flag, e->flag);
  EXPECT_EQ(l->count, e->count);
  EXPECT_EQ(l->ratio, e->ratio);
  EXPECT_EQ(l->label, e->label);
  EXPECT_EQ(l->element, e->element);
  EXPECT_EQ(l->v2, e->v2);
  EXPECT_EQ(l->v3, e->v3);
  EXPECT_EQ(l->cell, e->cell);
  EXPECT_EQ(l->tint, e->tint);
  EXPECT_TRUE(SameRotation(l->spin, e->spin));
  EXPECT_EQ(l->curve, e->curve);
  EXPECT_EQ(l->numbers, e->numbers);
  EXPECT_EQ(l->switches, e->switches);
  EXPECT_EQ(l->words, e->words);
  EXPECT_EQ(l->stats.armor, 3);
  EXPECT_EQ(l->stats.speed, 0.25f);
  EXPECT_EQ(l->stats.offset, engine::Vector2(1, 1));
  ASSERT_EQ(l->statsList.size(), 2u);
  EXPECT_EQ(l->statsList[1].armor, 5);
  EXPECT_EQ(l->statsList[1].offset, engine::Vector2(0, -1));
  auto* lBurn = dynamic_cast<Burn*>(l->effect.get());
  ASSERT_TRUE(lBurn);
  EXPECT_EQ(lBurn->power, 4);
  EXPECT_EQ(lBurn->seconds, 0.5f);
  ASSERT_EQ(l->effects.size(), 2u);
  auto* lFreeze = dynamic_cast<Freeze*>(l->effects[0].get());
  ASSERT_TRUE(lFreeze);
  EXPECT_TRUE(lFreeze->shatter);
  EXPECT_EQ(lFreeze->shard.get(), lChild);
  EXPECT_EQ(l->effects[1], nullptr);
  EXPECT_EQ(l->currency.get(), gold);
  ASSERT_EQ(l->currencies.size(), 2u);
  // Both this asset and `gold` above must be the very objects from the database, not copies made
  // by loading.
  EXPECT_EQ(l->currencies[0].get(), silver);
  // References into the saved tree point into the loaded one; templates stay templates.
  EXPECT_EQ(l->target.get(), lChild);
  EXPECT_EQ(l->targetHealth.get(), lChild->GetComponent<Health>());
  EXPECT_EQ(l->anchor.get(), lChild->transform());
  EXPECT_EQ(l->prefab.get(), gem);
  EXPECT_EQ(l->prefabHealth.get(), gem->GetComponent<Health>());
  ASSERT_EQ(l->objects.size(), 3u);
  EXPECT_EQ(l->objects[0].get(), loaded.get());
  EXPECT_EQ(l->objects[1].get(), lChild);
  EXPECT_FALSE(l->objects[2]);
}

TEST_F(FieldsTest, SavedFormIsTheDocumentedOne) {
  auto root = GameObject::CreateDormant("Root");
  auto* e = root->AddComponent<Everything>();
  e->tint = engine::Color(1, 0, 0.2f);  // 0.2 * 255 = 51: exact
  e->spin = engine::Quaternion::Euler(0, 0, 90);
  e->ratio = 0.1f;
  // The self-reference is what makes the writer give the root an id, checked below.
  e->target = root.get();
  Json j;
  engine::WriteObjectTree(*root, j);
  const Json& fields = j["components"][0]["fields"];
  EXPECT_EQ(fields["tint"], "#FF0033");
  EXPECT_EQ(fields["spin"], Json::parse("[0, 0, 90]"));
  // The text is compared because the number alone could hide a widened float: 0.1f as a double
  // would print as 0.10000000149011612.
  EXPECT_EQ(fields["ratio"].dump(), "0.1");
  // The test never sets this field, so the writer also puts out values left as constructed.
  EXPECT_EQ(fields["element"], "Fire");
  EXPECT_EQ(fields["target"], Json::parse(R"({"object": "Root"})"));
  EXPECT_EQ(j["id"], "Root");  // the referenced object got its id
  EXPECT_EQ(j["components"][0]["type"], "Everything");
}

TEST_F(FieldsTest, InheritedFieldsComeFirstAndDefaultsAreTheInitialisers) {
  const FieldList& boss = FieldList::Of<Boss>();
  std::vector<std::string> names;
  for (auto& f : boss.fields()) names.push_back(f.name);
  EXPECT_EQ(names, (std::vector<std::string>{"maxHealth", "stats", "element", "rage"}));
  // The addresses are compared: the registry and Of share one list, so pointers to its fields can
  // be used with either.
  EXPECT_EQ(&engine::TypeRegistry::Find("Boss")->fields(), &boss);

  const Json& defaults = boss.Defaults();
  EXPECT_EQ(defaults["maxHealth"], 100);
  EXPECT_EQ(defaults["stats"]["speed"], 2.5);
  EXPECT_EQ(defaults["element"], "Fire");
  EXPECT_EQ(defaults["rage"], 5);

  const engine::FieldInfo* element = boss.Find("element");
  ASSERT_TRUE(element && element->enumNames);
  EXPECT_EQ(element->kind, FieldKind::Enum);
  EXPECT_EQ(element->enumNames->names(), (std::vector<std::string>{"Fire", "Water", "Earth"}));
  const engine::FieldInfo* stats = boss.Find("stats");
  // `record` is a callable that leads to the nested type's own list, so it is checked for being
  // set before it is called below.
  ASSERT_TRUE(stats && stats->record);
  EXPECT_EQ(stats->kind, FieldKind::Record);
  EXPECT_EQ(stats->record().typeName(), "Stats");
}

TEST_F(FieldsTest, ToolSetIsAllOrNothing) {
  h.ExpectLog(engine::LogLevel::Error, "config editor: /maxHealth: expected an integer");
  h.ExpectLog(engine::LogLevel::Error, "config editor: /stats/speed: expected a number");
  Boss boss;
  const FieldList& fields = FieldList::Of<Boss>();
  const engine::FieldInfo* maxHealth = fields.Find("maxHealth");
  const engine::FieldInfo* stats = fields.Find("stats");

  // The last argument names the source in the message, followed by the path of the bad value. A
  // refused value returns false and leaves the member alone.
  EXPECT_FALSE(maxHealth->Set(&boss, "ten", "config editor"));
  EXPECT_EQ(boss.maxHealth, 100);
  EXPECT_EQ(h.errors("config editor: /maxHealth: expected an integer"), 1) << h.LogText();

  EXPECT_TRUE(maxHealth->Set(&boss, 42, "config editor"));
  EXPECT_EQ(boss.maxHealth, 42);
  EXPECT_EQ(maxHealth->Get(&boss), 42);

  // A nested record with one bad member keeps all of its old values.
  EXPECT_FALSE(stats->Set(&boss, Json::parse(R"({"armor": 5, "speed": "fast"})"), "config editor"));
  // The armor of 5 was valid, but the bad speed beside it refused the whole record, so armor is
  // still 1.
  EXPECT_EQ(boss.stats.armor, 1);
  EXPECT_TRUE(stats->Set(&boss, Json::parse(R"({"armor": 5})"), "config editor"));
  EXPECT_EQ(boss.stats.armor, 5);
  // A member missing from the JSON keeps its current value; it is not an error.
  EXPECT_EQ(boss.stats.speed, 2.5f);
}

// Tools reach inside values: a nested record through its address (its own fields take it as
// their owner) and a referenced asset through the reference.
TEST_F(FieldsTest, ToolsReachNestedRecordsThroughTheirAddressAndAssetsThroughTheirReference) {
  Boss boss;
  const engine::FieldInfo* stats = FieldList::Of<Boss>().Find("stats");
  // The two ways in exclude each other here: a record held by value has an address, and only a
  // reference has a referent.
  ASSERT_TRUE(stats->address && !stats->referent);
  void* nested = stats->address(&boss);
  EXPECT_EQ(nested, &boss.stats);
  // The nested field takes the record's address as its owner; passing `&boss` would make it write
  // at the wrong place.
  EXPECT_TRUE(stats->record().Find("armor")->Set(nested, 7, "config editor"));
  EXPECT_EQ(boss.stats.armor, 7);

  Everything everything;
  const engine::FieldInfo* currency = FieldList::Of<Everything>().Find("currency");
  ASSERT_TRUE(currency->referent);
  // An unset reference gives null, so a tool has to check before going further.
  EXPECT_EQ(currency->referent(&everything), nullptr);
  Currency coins;
  everything.currency = &coins;
  EXPECT_EQ(currency->referent(&everything), &coins);
  EXPECT_TRUE(currency->isPublic);
}

namespace other {
// A different C++ type whose name matches datatest::Health once the namespace is dropped, which is
// how the registry names types.
class Health : public engine::Behaviour {};
}  // namespace other

TEST_F(FieldsTest, ADuplicateTypeNameIsLoggedAndTheFirstKept) {
  h.ExpectLog(engine::LogLevel::Error, "'Health' is registered twice");
  EXPECT_FALSE(engine::TypeRegistry::Register<other::Health>("other::Health"));
  EXPECT_EQ(h.errors("'Health' is registered twice"), 1) << h.LogText();
  // The name alone can't tell the two classes apart, so the C++ type is compared to show that the
  // refused registration replaced nothing.
  EXPECT_EQ(engine::TypeRegistry::Find("Health")->type(), std::type_index(typeid(datatest::Health)));
}

}  // namespace
