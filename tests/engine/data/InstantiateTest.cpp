// Instantiate: copies of templates and live objects, with references remapped into the copy.
#include <gtest/gtest.h>

#include "TestTypes.h"
#include "engine/core/Scene.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Content.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TemplateDatabase.h"
#include "engine/testing/Harness.h"

namespace {

using namespace datatest;
using engine::GameObject;
using engine::Instantiate;
using engine::Quaternion;
using engine::Vector3;
using engine::testing::Harness;

class InstantiateTest : public ::testing::Test {
 protected:
  // The harness member h is built before this body runs, so the content root changes with the
  // harness already in place and before a test body asks for its first template.
  InstantiateTest() { engine::Content::SetRoot(GQ_TEST_DATA_DIR "/data_content"); }
  Harness h;
};

// Copies a template that holds references to itself, to its own child, to another template and to
// an asset, then checks which of them moved to the copy. The template is checked before and after,
// since writing remapped pointers into the source would break every later copy.
TEST_F(InstantiateTest, TemplateCopyRemapsInnerReferencesAndKeepsOuterOnes) {
  GameObject* turret = engine::Templates::Get("Turret");
  GameObject* gem = engine::Templates::Get("Gem");
  ASSERT_TRUE(turret && gem);
  ASSERT_EQ(h.errors(), 0) << h.LogText();
  auto* templateLinker = turret->GetComponent<Linker>();
  // Kept from before the copy, so the end of the test can tell that the template still points at
  // its own child and not at the copy's.
  GameObject* templateBarrel = turret->transform()->Find("Barrel")->gameObject();
  EXPECT_EQ(turret->scene(), nullptr);
  EXPECT_EQ(templateLinker->awakeCount, 0);  // templates are dormant
  EXPECT_EQ(templateLinker->inner.get(), templateBarrel);

  GameObject* parent = h.Create("Board");
  parent->transform()->SetPosition({10, 0, 0});
  // The position given is in world space even though a parent is passed. With the parent at x =
  // 10, a world x of 5 becomes a local x of 5 - 10 = -5.
  GameObject* copy = Instantiate(*turret, Vector3{5, 1, 0}, Quaternion::Euler(0, 0, 90), parent->transform());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->name(), "Turret(Clone)");
  EXPECT_EQ(copy->transform()->parent(), parent->transform());
  EXPECT_EQ(copy->transform()->position(), Vector3(5, 1, 0));
  EXPECT_EQ(copy->transform()->localPosition(), Vector3(-5, 1, 0));

  auto* linker = copy->GetComponent<Linker>();
  GameObject* barrel = copy->transform()->Find("Barrel")->gameObject();
  ASSERT_TRUE(linker && barrel);
  EXPECT_EQ(barrel->name(), "Barrel");
  // Inner references point into the copy, outer ones are kept.
  EXPECT_EQ(linker->inner.get(), barrel);
  EXPECT_EQ(linker->innerHealth.get(), barrel->GetComponent<Health>());
  EXPECT_EQ(linker->outer.get(), gem);
  EXPECT_EQ(linker->currency.get(), engine::Assets::Get<Currency>("Gold"));
  // The list covers four cases in order: the root itself, a child, an outside template and an
  // empty reference. The empty one keeps its slot, so later indexes do not shift.
  ASSERT_EQ(linker->many.size(), 4u);
  EXPECT_EQ(linker->many[0].get(), copy);
  EXPECT_EQ(linker->many[1].get(), barrel);
  EXPECT_EQ(linker->many[2].get(), gem);
  EXPECT_FALSE(linker->many[3]);
  EXPECT_EQ(linker->stats.armor, 4);
  EXPECT_EQ(barrel->GetComponent<Health>()->maxHealth, 7);
  // Awake ran once, with the references already remapped.
  EXPECT_EQ(linker->awakeCount, 1);
  // Comparing with the pointer stored during Awake catches a remap done too late, which the final
  // value of inner alone would not show.
  EXPECT_EQ(linker->innerAtAwake, barrel);

  // The template instance inside the template came along.
  engine::Transform* socket = copy->transform()->Find("Socket");
  ASSERT_TRUE(socket);
  EXPECT_EQ(socket->GetComponent<Health>()->maxHealth, 3);
  EXPECT_TRUE(socket->Find("Sparkle"));

  // The template itself is untouched.
  EXPECT_EQ(templateLinker->awakeCount, 0);
  EXPECT_EQ(templateLinker->inner.get(), templateBarrel);
  EXPECT_EQ(turret->name(), "Turret");
}

// Copies an object that lives in a scene, starting from one of its components. References to the
// child follow the copy, while the one to a separate object stays as it is.
TEST_F(InstantiateTest, LiveObjectCopyKeepsReferencesOutsideItsSubtree) {
  h.ExpectLog(engine::LogLevel::Error, "cannot copy component datatest::Unregistered of 'Original'");
  GameObject* outside = h.Create("Outside");
  GameObject* original = h.Create("Original");
  original->transform()->SetLocalPosition({1, 2, 3});
  GameObject* child = h.Create("Child", original->transform());
  child->AddComponent<Health>()->maxHealth = 11;
  auto* linker = original->AddComponent<Linker>();
  linker->inner = child;
  linker->innerHealth = child->GetComponent<Health>();
  linker->outer = outside;
  linker->stats.speed = 9;
  original->AddComponent<Unregistered>();

  // Passing a component copies its whole object, children included, and returns the matching
  // component of the copy, so the new root is reached through gameObject().
  Linker* copy = Instantiate(*linker);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, linker);
  GameObject* copyRoot = copy->gameObject();
  EXPECT_EQ(copyRoot->name(), "Original(Clone)");
  EXPECT_EQ(copyRoot->scene(), h.scene());
  // No position or parent was passed, so the copy keeps the local position of the original.
  EXPECT_EQ(copyRoot->transform()->localPosition(), Vector3(1, 2, 3));
  GameObject* copyChild = copyRoot->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(copy->inner.get(), copyChild);
  EXPECT_EQ(copy->innerHealth.get(), copyChild->GetComponent<Health>());
  EXPECT_EQ(copyChild->GetComponent<Health>()->maxHealth, 11);
  EXPECT_EQ(copy->outer.get(), outside);
  EXPECT_EQ(copy->stats.speed, 9.0f);
  EXPECT_EQ(copy->awakeCount, 1);
  // The original is unchanged, and the unregistered component is left out with one error.
  EXPECT_EQ(linker->inner.get(), child);
  EXPECT_EQ(copyRoot->GetComponent<Unregistered>(), nullptr);
  EXPECT_EQ(h.errors("cannot copy component datatest::Unregistered of 'Original'"), 1) << h.LogText();
  EXPECT_EQ(h.errors(), 1);
}

// An inactive source gives an inactive copy, and Awake is held back until the copy is switched on.
TEST_F(InstantiateTest, InactiveCopyWaitsForActivation) {
  GameObject* original = h.Create("Sleeper");
  // Deactivated before the component is added. In the other order Awake would run at once and the
  // count of 0 below would fail.
  original->SetActive(false);
  auto* linker = original->AddComponent<Linker>();
  ASSERT_EQ(linker->awakeCount, 0);

  auto* copy = Instantiate(*linker);
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy->gameObject()->activeSelf());
  EXPECT_EQ(copy->awakeCount, 0);
  copy->gameObject()->SetActive(true);
  EXPECT_EQ(copy->awakeCount, 1);
}

}  // namespace
