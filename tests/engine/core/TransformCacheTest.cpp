// The world placement a Transform keeps between reads follows every change above it, bit for bit
// what a fresh composition of the local values gives.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// The world values composed afresh from the local ones, the way the Transform defines them.
Vector3 ComposedPoint(const Transform* t, Vector3 local) {
  // The order matters: scale, then turn, then offset. The result is in the parent's space, and the
  // recursion carries it out one parent at a time until a root is reached.
  Vector3 inParent = t->localPosition() + t->localRotation() * Vector3::Scale(t->localScale(), local);
  return t->parent() ? ComposedPoint(t->parent(), inParent) : inParent;
}
// A local position is already in the parent's space, so the transform's own rotation and scale
// play no part in it.
Vector3 ComposedPosition(const Transform* t) {
  return t->parent() ? ComposedPoint(t->parent(), t->localPosition()) : t->localPosition();
}
// The parent's rotation stands on the left, so the local turn is applied first.
Quaternion ComposedRotation(const Transform* t) {
  return t->parent() ? ComposedRotation(t->parent()) * t->localRotation() : t->localRotation();
}
Vector3 ComposedScale(const Transform* t) {
  return t->parent() ? Vector3::Scale(ComposedScale(t->parent()), t->localScale()) : t->localScale();
}

// root > middle > leaf > tip, each placed off the origin, turned and scaled; `other` a second root.
struct Chain {
  // Must stay the first member: the initialisers below call Make, which creates its objects
  // through the harness. Likewise a parent is declared before its children.
  engine::testing::Harness h;
  Transform* root = Make("root", nullptr, {10, 20, 0});
  Transform* middle = Make("middle", root, {5, -3, 1});
  Transform* leaf = Make("leaf", middle, {-2, 7, 0});
  Transform* tip = Make("tip", leaf, {1, 1, 1});
  Transform* other = Make("other", nullptr, {-40, 3, 2});

  Transform* Make(const char* name, Transform* parent, Vector3 at) {
    Transform* t = h.Create(name, parent)->transform();
    t->SetLocalPosition(at);
    // The angle comes from the x position, so the transforms are turned differently: 30 degrees
    // for root, 15 for middle, -6 for leaf, 3 for tip and -120 for other.
    t->SetLocalEulerAngles({0, 0, at.x * 3});
    t->SetLocalScale({1.5f, 0.75f, 1});
    return t;
  }
};

struct Change {
  const char* what;
  std::function<void(Chain&)> apply;
};

TEST(TransformCache, AChangeAnywhereUpTheChainReachesTheKeptWorldValues) {
  // The changes add up on one chain and are not undone, so their order is part of the test. The
  // first entry changes nothing and checks the starting placement.
  const Change changes[] = {
      {"nothing", [](Chain&) {}},
      {"the root moved",
       [](Chain& c) {
         c.root->SetLocalPosition({11, 19, 0});
       }},
      {"the root turned",
       [](Chain& c) {
         c.root->SetLocalEulerAngles({0, 0, 33});
       }},
      {"the root scaled",
       [](Chain& c) {
         c.root->SetLocalScale({2, 3, 1});
       }},
      {"the middle placed in the world",
       [](Chain& c) {
         c.middle->SetPosition({0, 0, 0});
       }},
      {"the middle turned in the world", [](Chain& c) { c.middle->SetRotation(Quaternion::Euler(0, 0, -20)); }},
      {"the middle turned locally", [](Chain& c) { c.middle->SetLocalRotation(Quaternion::Euler(0, 0, 71)); }},
      {"the leaf translated",
       [](Chain& c) {
         c.leaf->Translate({3, -4, 0});
       }},
      {"the tip moved itself",
       [](Chain& c) {
         c.tip->SetLocalPosition({9, 9, 0});
       }},
      {"the middle moved under another root, keeping its world place",
       [](Chain& c) { c.middle->SetParent(c.other, true); }},
      {"the other root moved",
       [](Chain& c) {
         // Reaches middle, leaf and tip only because the entry before hung the middle under this
         // root.
         c.other->SetLocalPosition({100, 50, 0});
       }},
      {"the middle moved back, keeping its local place", [](Chain& c) { c.middle->SetParent(c.root, false); }},
      {"the leaf made a root", [](Chain& c) { c.leaf->SetParent(nullptr, true); }},
      {"the leaf put back under the middle", [](Chain& c) { c.leaf->SetParent(c.middle, false); }},
  };
  Chain c;
  const Transform* all[] = {c.root, c.middle, c.leaf, c.tip, c.other};
  for (const Change& change : changes) {
    for (const Transform* t : all) {  // read first, so the values are kept when the change comes
      (void)t->position(), (void)t->rotation(), (void)t->lossyScale();
    }
    change.apply(c);
    // Unrelated transforms are compared as well, so a change that disturbs the other tree also
    // fails.
    for (const Transform* t : all) {
      EXPECT_EQ(t->position(), ComposedPosition(t)) << t->name() << " after " << change.what;
      EXPECT_EQ(t->rotation(), ComposedRotation(t)) << t->name() << " after " << change.what;
      EXPECT_EQ(t->lossyScale(), ComposedScale(t)) << t->name() << " after " << change.what;
    }
  }
}

TEST(TransformCache, ADormantTreeReadBeforeItIsPlacedTakesUpItsNewParent) {
  engine::testing::Harness h;
  Transform* parent = h.Create("parent")->transform();
  parent->SetLocalPosition({50, 60, 0});
  parent->SetLocalScale({2, 2, 1});
  std::unique_ptr<engine::GameObject> tree = engine::GameObject::CreateDormant("tree");
  Transform* child = engine::GameObject::Create("child", tree->transform())->transform();
  child->SetLocalPosition({1, 2, 0});
  // This read makes the child keep a world value while its tree has no parent. Without it, the
  // check after Place would pass even if placing left old values standing.
  EXPECT_EQ(child->position(), Vector3(1, 2, 0));
  engine::GameObject::Place(std::move(tree), parent);
  // The parent is not turned, so x is 50 + 2 * 1 = 52 and y is 60 + 2 * 2 = 64.
  EXPECT_EQ(child->position(), Vector3(52, 64, 0));
  EXPECT_EQ(child->lossyScale(), Vector3(2, 2, 1));
}

}  // namespace
