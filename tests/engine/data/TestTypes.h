// Component, asset and record types used by the data tests, with a field of every kind.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Asset.h"
#include "engine/data/Fields.h"
#include "engine/data/Record.h"

namespace datatest {
// The values are listed again in ENGINE_ENUM below, and the two lists have to be kept in step.
enum class Element { Fire, Water, Earth };
}
// Stands outside the namespace and so uses the qualified name. These names are what JSON must
// spell exactly, and the error for an unknown name lists them in this order.
ENGINE_ENUM(datatest::Element, Fire, Water, Earth);

namespace datatest {

using engine::Fields;
using engine::Ref;

// A plain value type with no registration of its own. Describe is enough to nest it in other
// types, where its fields get paths such as stats/armor.
struct Stats {
  int armor = 1;
  float speed = 2.5f;
  engine::Vector2 offset;
  static void Describe(Fields<Stats> f) {
    f.Add("armor", &Stats::armor);
    f.Add("speed", &Stats::speed);
    f.Add("offset", &Stats::offset);
  }
};

// Base of the polymorphic records. Fields typed as Effect hold a Burn or a Freeze, and the type
// key in the JSON decides which one is made.
struct Effect : engine::Record {
  int power = 1;
  static void Describe(Fields<Effect> f) { f.Add("power", &Effect::power); }
};
struct Burn : Effect {
  float seconds = 2;
  static void Describe(Fields<Burn> f) {
    // The base fields are added first, through the same field list. Without this call power would
    // be an unknown field in a Burn.
    Effect::Describe(f);
    f.Add("seconds", &Burn::seconds);
  }
};
struct Freeze : Effect {
  bool shatter = false;
  Ref<engine::GameObject> shard;  // a reference inside a polymorphic record
  static void Describe(Fields<Freeze> f) {
    Effect::Describe(f);
    f.Add("shatter", &Freeze::shatter);
    f.Add("shard", &Freeze::shard);
  }
};

// An asset that can refer to another of its own type, to a template and to a list of records it
// owns, so loading has to resolve links between files.
class Currency : public engine::Asset {
 public:
  int startAmount = 0;
  Ref<Currency> exchange;
  Ref<engine::GameObject> icon;  // a template
  // Owned by the asset. An entry is null when its record type was not known at load.
  std::vector<std::unique_ptr<Effect>> effects;
  // Starts at -1, meaning OnLoaded has not run. It becomes -2 if there was no exchange currency
  // and otherwise that currency's startAmount, so the three outcomes can be told apart. It is not
  // in Describe, so content cannot set it.
  int exchangeAmountAtLoad = -1;  // what OnLoaded saw of the exchange currency
  void OnLoaded() override { exchangeAmountAtLoad = exchange ? exchange->startAmount : -2; }
  static void Describe(Fields<Currency> f) {
    f.Add("startAmount", &Currency::startAmount);
    f.Add("exchange", &Currency::exchange);
    f.Add("icon", &Currency::icon);
    f.Add("effects", &Currency::effects);
  }
};

// A second asset type, to check that lookups and duplicate names are per type.
class Badge : public engine::Asset {
 public:
  // A value differing from the empty string, so a title that was never read can be told from one
  // read as empty.
  std::string title = "none";
  static void Describe(Fields<Badge> f) { f.Add("title", &Badge::title); }
};

// The simplest component with a number, a nested struct and an enum. The defaults matter to the
// tests: a field that fails to load keeps them.
class Health : public engine::Behaviour {
 public:
  int maxHealth = 100;
  Stats stats;
  Element element = Element::Fire;
  static void Describe(Fields<Health> f) {
    f.Add("maxHealth", &Health::maxHealth);
    f.Add("stats", &Health::stats);
    f.Add("element", &Health::element);
  }
};

// Inherits Health's fields, which come first.
class Boss : public Health {
 public:
  int rage = 5;
  static void Describe(Fields<Boss> f) {
    // Passes the derived field list to the base, which puts maxHealth, stats and element ahead of
    // rage.
    Health::Describe(f);
    f.Add("rage", &Boss::rage);
  }
};

// Every field kind.
class Everything : public engine::Behaviour {
 public:
  bool flag = false;
  int count = 0;
  float ratio = 0;
  std::string label;
  Element element = Element::Fire;
  engine::Vector2 v2;
  engine::Vector3 v3;
  engine::Vector2Int cell;
  engine::Color tint;
  engine::Quaternion spin;
  engine::AnimationCurve curve;
  std::vector<int> numbers;
  std::vector<bool> switches;
  std::vector<std::string> words;
  Stats stats;
  std::vector<Stats> statsList;
  // Starts as null, so the field has an empty state as well as the two record types.
  std::unique_ptr<Effect> effect;
  std::vector<std::unique_ptr<Effect>> effects;
  Ref<Currency> currency;
  std::vector<Ref<Currency>> currencies;
  // References to an object, a component and a transform. The prefab pair below has the same
  // types, so only the JSON value can decide whether a template or an object is meant.
  Ref<engine::GameObject> target;
  Ref<Health> targetHealth;
  Ref<engine::Transform> anchor;
  Ref<engine::GameObject> prefab;
  Ref<Health> prefabHealth;
  std::vector<Ref<engine::GameObject>> objects;

  // A member missing from this list is neither read nor written, so a new field needs a line here
  // as well as its declaration.
  static void Describe(Fields<Everything> f) {
    f.Add("flag", &Everything::flag);
    f.Add("count", &Everything::count);
    f.Add("ratio", &Everything::ratio);
    f.Add("label", &Everything::label);
    f.Add("element", &Everything::element);
    f.Add("v2", &Everything::v2);
    f.Add("v3", &Everything::v3);
    f.Add("cell", &Everything::cell);
    f.Add("tint", &Everything::tint);
    f.Add("spin", &Everything::spin);
    f.Add("curve", &Everything::curve);
    f.Add("numbers", &Everything::numbers);
    f.Add("switches", &Everything::switches);
    f.Add("words", &Everything::words);
    f.Add("stats", &Everything::stats);
    f.Add("statsList", &Everything::statsList);
    f.Add("effect", &Everything::effect);
    f.Add("effects", &Everything::effects);
    f.Add("currency", &Everything::currency);
    f.Add("currencies", &Everything::currencies);
    f.Add("target", &Everything::target);
    f.Add("targetHealth", &Everything::targetHealth);
    f.Add("anchor", &Everything::anchor);
    f.Add("prefab", &Everything::prefab);
    f.Add("prefabHealth", &Everything::prefabHealth);
    f.Add("objects", &Everything::objects);
  }
};

// References of each reach; Awake records what they pointed to at that moment.
class Linker : public engine::Behaviour {
 public:
  Ref<engine::GameObject> inner;
  Ref<Health> innerHealth;
  Ref<engine::GameObject> outer;
  Ref<Currency> currency;
  std::vector<Ref<engine::GameObject>> many;
  Stats stats;

  // This and innerAtAwake are left out of Describe, so a copy does not inherit them. A copy of a
  // Linker that already woke starts at 0 and shows 1 after its own Awake.
  int awakeCount = 0;
  // A plain pointer for comparing only: it owns nothing and is not remapped when the object is
  // copied.
  engine::GameObject* innerAtAwake = nullptr;

  static void Describe(Fields<Linker> f) {
    f.Add("inner", &Linker::inner);
    f.Add("innerHealth", &Linker::innerHealth);
    f.Add("outer", &Linker::outer);
    f.Add("currency", &Linker::currency);
    f.Add("many", &Linker::many);
    f.Add("stats", &Linker::stats);
  }

 protected:
  void Awake() override {
    ++awakeCount;
    // Stores the target at this moment, so a test can later tell whether the references were in
    // place before Awake ran.
    innerAtAwake = inner.get();
  }
};

// Not registered: cloning and saving leave it out.
class Unregistered : public engine::Behaviour {};

}  // namespace datatest
