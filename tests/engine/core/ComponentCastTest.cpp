// ComponentCast answers as dynamic_cast does, for every pairing of concrete class and asked type,
// the first time and from its memo after; including classes whose asked-for part sits at an offset
// (a second base) and types that are no component (interfaces a component also implements).
#include "engine/core/ComponentCast.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

namespace {

struct Clickable {
  virtual ~Clickable() = default;
  int clicks = 0;
};
struct Padded {
  virtual ~Padded() = default;
  double pad[3] = {};
};
class Base : public engine::Behaviour {};
class Derived : public Base {};
class Other : public engine::Behaviour {};
// The Component part first, the interface at an offset.
class ClickableBase : public Base, public Clickable {};
// The interface first, the Component part at an offset.
class PaddedClickable : public Padded, public Clickable, public Other {};

template <typename T>
std::unique_ptr<engine::Component> MakeOne() {
  return std::make_unique<T>();
}

template <typename T>
void ExpectLikeDynamicCast(const std::vector<std::unique_ptr<engine::Component>>& made, const char* asked) {
  for (int round = 0; round < 2; ++round) {  // the first answer, then the remembered one
    for (const auto& c : made) {
      EXPECT_EQ(engine::ComponentCast<T>(c.get()), dynamic_cast<T*>(c.get()))
          << typeid(*c).name() << " asked as " << asked << " in round " << round;
    }
  }
  EXPECT_EQ(engine::ComponentCast<T>(nullptr), nullptr);
}

TEST(ComponentCast, AnswersAsDynamicCastForEachClassAndAskedType) {
  std::vector<std::unique_ptr<engine::Component>> made;
  for (int copies = 0; copies < 2; ++copies) {  // two objects of a class share its memo entry
    made.push_back(MakeOne<Base>());
    made.push_back(MakeOne<Derived>());
    made.push_back(MakeOne<Other>());
    made.push_back(MakeOne<ClickableBase>());
    made.push_back(MakeOne<PaddedClickable>());
  }
  ExpectLikeDynamicCast<engine::Component>(made, "Component");
  ExpectLikeDynamicCast<engine::Behaviour>(made, "Behaviour");
  ExpectLikeDynamicCast<Base>(made, "Base");
  ExpectLikeDynamicCast<Derived>(made, "Derived");
  ExpectLikeDynamicCast<Other>(made, "Other");
  ExpectLikeDynamicCast<Clickable>(made, "Clickable");
  ExpectLikeDynamicCast<Padded>(made, "Padded");
  ExpectLikeDynamicCast<ClickableBase>(made, "ClickableBase");

  // The interface's part really is where the cast says: writing through it reaches the object.
  auto* both = static_cast<PaddedClickable*>(made[4].get());
  engine::ComponentCast<Clickable>(made[4].get())->clicks = 3;
  EXPECT_EQ(both->clicks, 3);
}

TEST(ComponentCast, TheMemoKeepsEveryClassAsItGrows) {
  // More classes than the first table holds, each remembered with its own offset.
  engine::CastMemo memo;
  EXPECT_EQ(memo.Find(&typeid(int)), nullptr);  // an empty memo
  static const std::type_info* types[] = {
      &typeid(int),         &typeid(long),      &typeid(char),          &typeid(short),
      &typeid(float),       &typeid(double),    &typeid(bool),          &typeid(unsigned),
      &typeid(Base),        &typeid(Derived),   &typeid(Other),         &typeid(Padded),
      &typeid(long long),   &typeid(Clickable), &typeid(ClickableBase), &typeid(PaddedClickable),
      &typeid(std::string), &typeid(int*),      &typeid(long*),         &typeid(char*),
      &typeid(short*),      &typeid(float*),    &typeid(double*),       &typeid(bool*),
      &typeid(unsigned*)};
  std::ptrdiff_t offset = 0;
  for (const std::type_info* t : types) memo.Remember(t, offset++ * 8);
  memo.Remember(types[0], engine::CastMemo::kNotA);  // asked again: replaced, not added
  EXPECT_EQ(memo.size(), std::size(types));
  ASSERT_NE(memo.Find(types[0]), nullptr);
  EXPECT_EQ(*memo.Find(types[0]), engine::CastMemo::kNotA);
  for (size_t i = 1; i < std::size(types); ++i) {
    ASSERT_NE(memo.Find(types[i]), nullptr) << i;
    EXPECT_EQ(*memo.Find(types[i]), static_cast<std::ptrdiff_t>(i * 8)) << i;
  }
  EXPECT_EQ(memo.Find(&typeid(engine::GameObject)), nullptr);
}

// Lookups through a GameObject use it: a component found by an interface, one past another.
TEST(ComponentCast, GameObjectLookupsFindByBaseAndInterface) {
  engine::testing::Harness h;
  engine::GameObject* o = h.Create("o");
  auto* other = o->AddComponent<Other>();
  auto* clickable = o->AddComponent<PaddedClickable>();
  EXPECT_EQ(o->GetComponent<Clickable>(), static_cast<Clickable*>(clickable));
  EXPECT_EQ(o->GetComponent<Other>(), other);
  EXPECT_EQ(o->GetComponents<Other>(), (std::vector<Other*>{other, clickable}));
  EXPECT_EQ(o->GetComponent<Derived>(), nullptr);
}

}  // namespace
