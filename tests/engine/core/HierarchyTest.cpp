// Transform placement, sibling order and component lookups.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using engine::testing::Harness;

// Builds small object trees through a Harness and checks what the engine reports about placement,
// sibling order, lookups, scene removal, dead handles and the active flag. Error messages a test
// provokes are registered with the Harness before the call that logs them. Vectors are compared
// through ExpectNear, within 1e-4 per axis, because rotations leave small float errors. The last
// test compares the active flag with WalkedActive, which works the answer out afresh from the
// parents.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// These types exist for lookups by type. A search for Base also finds a Derived, while Other is
// added to no object, so a search for it must give null.
class Base : public engine::Behaviour {};
class Derived : public Base {};
class Other : public engine::Behaviour {};

TEST(Transform, WorldPlacementComposesAndSetParentKeepsIt) {
  Harness h;
  auto* parent = h.Create("parent")->transform();
  parent->SetPosition({10, 0, 0});
  parent->SetEulerAngles({0, 0, 90});
  parent->SetLocalScale({2, 2, 2});
  auto* child = h.Create("child", parent)->transform();
  child->SetLocalPosition({1, 0, 0});
  // Scale applies first, then rotation, then position: (1, 0, 0) becomes (2, 0, 0), the quarter
  // turn about z makes it (0, 2, 0), and the parent's position gives (10, 2, 0).
  ExpectNear(child->position(), {10, 2, 0});
  ExpectNear(child->eulerAngles(), {0, 0, 90});
  ExpectNear(child->lossyScale(), {2, 2, 2});

  child->SetParent(nullptr, true);  // keeps world placement
  ExpectNear(child->position(), {10, 2, 0});
  ExpectNear(child->localScale(), {2, 2, 2});
  ExpectNear(child->eulerAngles(), {0, 0, 90});

  child->SetParent(parent, false);  // keeps local values
  ExpectNear(child->localPosition(), {10, 2, 0});
  // The former world values now act as local ones, so the child moves: (10, 2, 0) scales to (20,
  // 4, 0), turns to (-4, 20, 0) and lands at (6, 20, 0).
  ExpectNear(child->position(), parent->TransformPoint({10, 2, 0}));
  ExpectNear(parent->InverseTransformPoint(child->position()), {10, 2, 0});
}

TEST(Transform, EulerAnglesRoundTrip) {
  for (Vector3 e : {Vector3{0, 0, 0}, Vector3{0, 0, 45}, Vector3{30, 60, 90}, Vector3{350, 10, 200}}) {
    // Different angle triples can describe the same rotation, so the angles are not compared
    // directly; a quaternion rebuilt from them must turn the three axes the same way.
    Quaternion a = Quaternion::Euler(e), b = Quaternion::Euler(a.eulerAngles());
    for (Vector3 v : {Vector3::right(), Vector3::up(), Vector3::forward()}) ExpectNear(a * v, b * v);
  }
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
}

TEST(Transform, SiblingOrderAndRefusedCycles) {
  Harness h;
  h.ExpectLog(engine::LogLevel::Error, "'root' has no child 3");
  h.ExpectLog(engine::LogLevel::Error, "cannot parent 'root' under its own descendant 'a'");
  auto* root = h.Create("root")->transform();
  auto* a = h.Create("a", root)->transform();
  auto* b = h.Create("b", root)->transform();
  auto* c = h.Create("c", root)->transform();
  // The order goes from a, b, c to c, a, b; moving b to index 0 then gives b, c, a.
  c->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), c);
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  b->SetSiblingIndex(0);
  EXPECT_EQ(root->GetChild(0), b);
  EXPECT_EQ(root->GetChild(3), nullptr);
  root->SetParent(a);
  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_EQ(h.errors("own descendant"), 1);
}

TEST(Lookups, ChildrenInHierarchyOrderWithAndWithoutInactive) {
  Harness h;
  auto* root = h.Create("root");
  auto* a = h.Create("a", root->transform());
  auto* hidden = h.Create("hidden", root->transform());
  auto* deep = h.Create("deep", hidden->transform());
  auto* b = h.Create("b", root->transform());
  Base* pa = a->AddComponent<Derived>();
  Base* ph = hidden->AddComponent<Base>();
  Base* pd = deep->AddComponent<Derived>();
  Base* pb = b->AddComponent<Base>();
  hidden->SetActive(false);

  // deep was not switched off itself, but it sits under hidden and is left out too. The order is
  // depth first, which puts pd before pb in the next check.
  EXPECT_EQ(root->GetComponentsInChildren<Base>(false), (std::vector<Base*>{pa, pb}));
  EXPECT_EQ(root->GetComponentsInChildren<Base>(true), (std::vector<Base*>{pa, ph, pd, pb}));
  EXPECT_EQ(root->GetComponentInChildren<Derived>(false), pa);
  EXPECT_EQ(hidden->GetComponentInChildren<Derived>(false), nullptr);
  EXPECT_EQ(hidden->GetComponentInChildren<Derived>(true), pd);
  // The upward search begins at the object itself, so it finds deep's own component before the one
  // on hidden.
  EXPECT_EQ(deep->GetComponentInParent<Base>(true), pd);
  EXPECT_EQ(b->GetComponentInParent<Other>(), nullptr);
  EXPECT_EQ(engine::FindFirstObjectByType<Derived>(), pa);
  a->SetActive(false);
  EXPECT_EQ(engine::FindFirstObjectByType<Base>(), pb);
}

TEST(Scenes, PersistentObjectsSurviveRemovalOfTheirScene) {
  Harness h;
  auto* level = h.runtime().CreateScene("Level");
  h.runtime().SetActiveScene(level);
  auto* keeper = h.Create("keeper");
  auto* goner = h.Create("goner");
  engine::DontDestroyOnLoad(keeper);
  engine::Ref<GameObject> k = keeper, g = goner;
  // No frame is stepped after this: goner is already gone when the call returns, unlike an object
  // passed to Destroy.
  h.runtime().RemoveScene(level);
  EXPECT_TRUE(k);
  EXPECT_FALSE(g);
  EXPECT_EQ(keeper->scene(), h.runtime().persistentScene());
  EXPECT_TRUE(keeper->activeInHierarchy());
}

TEST(Refs, DereferencingADeadHandleThrowsMissingReference) {
  Harness h;
  engine::Ref<GameObject> ref = h.Create("x");
  engine::Object::Destroy(ref.get());
  EXPECT_TRUE(ref);  // deletion waits for the end of the frame
  h.Step();
  EXPECT_FALSE(ref);
  EXPECT_TRUE(ref == nullptr);
  EXPECT_THROW(ref->name(), engine::MissingReference);
}

}  // namespace

namespace {

// The definition walked up the parents, to check the kept flag against.
bool WalkedActive(const GameObject* o) {
  for (const engine::Transform* t = o->transform(); t; t = t->parent()) {
    if (!t->gameObject()->activeSelf()) return false;
  }
  // The flags alone do not decide it: an object in no scene, or in an unloaded one, is inactive.
  const engine::Scene* scene = o->scene();
  return scene && scene->isLoaded();
}

TEST(GameObject, ActiveInHierarchyFollowsEveryChangeOfADeepChain) {
  Harness h;
  std::vector<GameObject*> chain{h.Create("0")};
  for (int i = 1; i < 5000; ++i) chain.push_back(h.Create(std::to_string(i), chain.back()->transform()));
  GameObject* other = h.Create("other");
  auto dormant = GameObject::CreateDormant("dormant");
  GameObject* dormantChild = GameObject::Place(GameObject::CreateDormant("dormantChild"), dormant->transform());

  // Each step builds on the ones before, so their order matters. Turning 2500 off takes 2500 to
  // 4999 down; moving 3000 under other brings 3000 to 4999 back until other goes off.
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"built", [] {}},
      {"middle off", [&] { chain[2500]->SetActive(false); }},
      {"tail moved under a root", [&] { chain[3000]->transform()->SetParent(other->transform()); }},
      {"that root off", [&] { other->SetActive(false); }},
      {"middle on, root on",
       [&] {
         chain[2500]->SetActive(true);
         other->SetActive(true);
       }},
      {"tail made a root", [&] { chain[3000]->transform()->SetParent(nullptr); }},
      {"scene unloaded", [&] { h.scene()->SetLoaded(false); }},
      {"scene loaded", [&] { h.scene()->SetLoaded(true); }},
      {"head off", [&] { chain[0]->SetActive(false); }},
  };
  for (auto& [name, step] : steps) {
    step();
    // The samples lie on both sides of 2500 and 3000, where the chain is switched and cut, and at
    // its ends, to show a change that spreads too far or not far enough.
    for (GameObject* o : {chain[0], chain[2499], chain[2500], chain[2999], chain[3000], chain[4999], other}) {
      EXPECT_EQ(o->activeInHierarchy(), WalkedActive(o)) << name << ": " << o->name();
    }
    EXPECT_FALSE(dormant->activeInHierarchy() || dormantChild->activeInHierarchy()) << name;
  }
  // The loop only compares two computed answers, so these pin the final state itself: the head is
  // off, but 3000 is now a root and its tail stays active.
  EXPECT_FALSE(chain[2999]->activeInHierarchy());
  EXPECT_TRUE(chain[4999]->activeInHierarchy());
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

}  // namespace
