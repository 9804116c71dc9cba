/*
 * Checks a manager that keeps a pool of copies per template: a spawn takes a resting copy or makes
 * a new one and places it, and a despawn switches the copy off and keeps it for a later spawn.
 * What rests is the pool's own record and not read off the active flag, so a copy switched off by
 * hand does not count. The tests follow copies by pointer: the same pointer coming back means
 * reuse.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/data/TemplateDatabase.h"
#include "game/ObjectPool/Managers/ObjectPool.h"
#include "game/ObjectPool/Managers/ObjectPoolManager.h"
#include "tests/game/GameTest.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using Game::ObjectPoolManager;

class ObjectPoolTest : public GameTest::Fixture {
 protected:
  ObjectPoolTest() {
    manager = BuildComponent<ObjectPoolManager>(
        R"({"name": "Pools", "components": [{"type": "ObjectPoolManager", "fields": {"_poolPrefab": {"template": "ObjectPool"}}}]})");
    crate = engine::Templates::Get("Crate");
    barrel = engine::Templates::Get("Barrel");
  }
  GameObject* Spawn(GameObject* what, engine::Transform* parent = nullptr, Vector3 at = {}) {
    return manager->Spawn(*what, at, Quaternion{}, parent);
  }
  ObjectPoolManager* manager = nullptr;
  GameObject* crate = nullptr;
  GameObject* barrel = nullptr;
};

TEST_F(ObjectPoolTest, TheFirstSpawnMakesANamedPoolUnderTheManagerAndANewCopy) {
  GameObject* first = Spawn(crate, nullptr, {1, 2, 0});
  engine::Transform* pool = first->transform()->parent();
  ASSERT_NE(pool, nullptr);
  // The pool is itself a copy of the prefab, so its name is the prefab's with "(Clone)", then an
  // underscore and the template's name.
  EXPECT_EQ(pool->gameObject()->name(), "ObjectPool(Clone)_Crate");
  EXPECT_EQ(pool->parent(), manager->transform());
  EXPECT_NE(pool->GetComponent<Game::ObjectPool>(), nullptr);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(first->transform()->position(), (Vector3{1, 2, 0}));
  EXPECT_EQ(first->transform()->localScale(), (Vector3{2, 2, 2}));
}

TEST_F(ObjectPoolTest, ARestingCopyIsReusedPlacedAndScaledAnew) {
  GameObject* first = Spawn(crate);
  first->transform()->SetLocalScale({7, 7, 7});
  manager->Despawn(*first);
  EXPECT_FALSE(first->activeSelf());

  engine::GameObject* holder = h.Create("Holder");
  // Under a parent scaled 0.5 the copy needs a local scale of 4 to keep the template's 2 in the
  // world; the 7 left from its last use must not show through.
  holder->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
  GameObject* again = manager->Spawn(*crate, {3, -1, 0}, Quaternion::Euler({0, 0, 90}), holder->transform());
  EXPECT_EQ(again, first);
  EXPECT_TRUE(again->activeSelf());
  EXPECT_EQ(again->transform()->parent(), holder->transform());
  EXPECT_EQ(again->transform()->position(), (Vector3{3, -1, 0}));
  EXPECT_NEAR(again->transform()->eulerAngles().z, 90.0f, 1e-3f);
  // The template's scale is set under the pool, then kept in world space under the new parent.
  EXPECT_EQ(again->transform()->lossyScale(), (Vector3{2, 2, 2}));
}

TEST_F(ObjectPoolTest, CleanReturnsOnlyActiveDirectChildrenOfThePools) {
  // One copy for each situation: active under its pool, switched off by hand without a despawn,
  // active under another parent, and a barrel under a crate instead of under the barrel pool.
  GameObject* underPool = Spawn(crate);
  GameObject* switchedOff = Spawn(crate);
  switchedOff->SetActive(false);
  GameObject* elsewhere = Spawn(crate, h.Create("Level")->transform());
  GameObject* nested = Spawn(barrel, underPool->transform());

  manager->Clean();
  EXPECT_FALSE(underPool->activeSelf());
  EXPECT_TRUE(elsewhere->activeSelf());
  EXPECT_TRUE(nested->activeSelf());

  // Only the cleaned copy rests now: the next two spawns give it back, then a new copy.
  EXPECT_EQ(Spawn(crate), underPool);
  GameObject* fresh = Spawn(crate);
  EXPECT_NE(fresh, switchedOff);
  EXPECT_NE(fresh, elsewhere);
}

TEST_F(ObjectPoolTest, DespawningARestingCopyAgainDoesNothing) {
  GameObject* first = Spawn(crate);
  manager->Despawn(*first);
  // A second entry for the same copy would hand it to both spawns below.
  manager->Despawn(*first);
  manager->Clean();
  GameObject* a = Spawn(crate);
  GameObject* b = Spawn(crate);
  EXPECT_EQ(a, first);
  EXPECT_NE(b, first);
}

TEST_F(ObjectPoolTest, AnObjectThePoolsNeverHandedOutIsDestroyedOnDespawn) {
  // A Ref turns false once its object is destroyed, which has happened after the next step; a
  // plain pointer would dangle.
  engine::Ref<GameObject> foreign = h.Create("Foreign");
  manager->Despawn(*foreign);
  h.Step();
  EXPECT_FALSE(foreign);

  // A handed-out copy that died, then a new object: the new one is not taken for pooled.
  GameObject* pooled = Spawn(crate);
  engine::Object::Destroy(pooled);
  h.Step();
  // A new object may land at the dead copy's address, and a record kept by address alone would
  // then take it for pooled. Several tries give that reuse a chance to happen.
  for (int i = 0; i < 8; ++i) {
    engine::Ref<GameObject> stranger = h.Create("Stranger");
    manager->Despawn(*stranger);
    h.Step();
    EXPECT_FALSE(stranger);
  }
}

TEST_F(ObjectPoolTest, TemplatesHaveSeparatePoolsAndACopyDestroyedWhileRestingIsReplaced) {
  GameObject* c = Spawn(crate);
  GameObject* b = Spawn(barrel);
  EXPECT_NE(c->transform()->parent(), b->transform()->parent());
  manager->Despawn(*c);
  EXPECT_NE(Spawn(barrel), c);

  // The copy dies while it rests in the pool, so the next spawn has to pass over the dead entry
  // and make a new one.
  engine::Object::Destroy(c);
  h.Step();
  GameObject* replacement = Spawn(crate);
  ASSERT_NE(replacement, nullptr);
  EXPECT_TRUE(replacement->activeSelf());
  EXPECT_EQ(replacement->transform()->parent()->gameObject()->name(), "ObjectPool(Clone)_Crate");
}

TEST_F(ObjectPoolTest, PrewarmedCopiesRestUntilSpawnedOldestFirst) {
  manager->Prewarm(*crate, 3);
  Game::ObjectPool& pool = manager->GetOrCreatePool(*crate);
  EXPECT_EQ(pool.restingCount(), 3u);
  ASSERT_EQ(pool.transform()->childCount(), 3);
  GameObject* oldest = pool.transform()->GetChild(0)->gameObject();
  EXPECT_FALSE(oldest->activeSelf());

  std::set<GameObject*> handed;
  GameObject* first = Spawn(crate);
  EXPECT_EQ(first, oldest);
  handed.insert(first);
  handed.insert(Spawn(crate));
  handed.insert(Spawn(crate));
  EXPECT_EQ(handed.size(), 3u);
  EXPECT_EQ(pool.restingCount(), 0u);
  // Still three children: the spawns made no new copy.
  EXPECT_EQ(pool.transform()->childCount(), 3);
}

}  // namespace
