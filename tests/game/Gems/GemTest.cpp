/*
 * Checks the link marker and line of a gem, and what a gem keeps or loses when its pool hands it
 * out again. Gems come from ObjectPoolManager, so the fixture builds the managers before the first
 * spawn, and despawning and spawning again returns the same object.
 */
#include <gtest/gtest.h>

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/data/TemplateDatabase.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/TransformTween.h"
#include "game/ObjectPool/Managers/ObjectPoolManager.h"
#include "tests/game/Board/BoardWorld.h"

namespace {

using engine::Vector3;
using Game::Gem;

class GemTest : public BoardTest::World {
 protected:
  GemTest() { BuildManagers(); }
  Gem* SpawnGem(Vector3 at) {
    engine::GameObject* object =
        Game::ObjectPoolManager::instance->Spawn(*engine::Templates::Get("BoardTestGemA"), at, engine::Quaternion{});
    return object->GetComponent<Gem>();
  }
  static bool MarkerShown(Gem* gem) { return gem->connectionCicle->activeSelf(); }
};

TEST_F(GemTest, TheFirstLinkedGemShowsItsMarkerWithoutALineAndLaterOnesDrawALineTowardTheViewer) {
  Gem* first = SpawnGem({1, 2, 0});
  Gem* second = SpawnGem({2, 3, 0});
  first->SetConnection(true, nullptr);
  EXPECT_TRUE(MarkerShown(first));
  EXPECT_EQ(first->connectionLine->positionCount(), 0);

  second->SetConnection(true, first);
  EXPECT_TRUE(MarkerShown(second));
  // The line runs from the previous gem to this one. Both ends are moved from z 0 to z -1, so {1,
  // 2, 0} becomes {1, 2, -1}.
  EXPECT_EQ(second->connectionLine->positions, (std::vector<Vector3>{{1, 2, -1}, {2, 3, -1}}));

  second->SetConnection(false, first);
  EXPECT_FALSE(MarkerShown(second));
  EXPECT_EQ(second->connectionLine->positionCount(), 0);
}

TEST_F(GemTest, AGemTakenAgainFromItsPoolIsUnlinkedAtScaleOneWithItsRaisedPositionKept) {
  Gem* gem = SpawnGem({0, 0, 0});
  Gem* other = SpawnGem({1, 0, 0});
  gem->SetConnection(true, other);
  // Three things are changed before the despawn: the link, the raised position and a running scale
  // tween. The link and the scale must be reset, while the position must survive.
  gem->view->SetLocalPosition({0, 0, -0.1f});
  bool completed = false;
  engine::TransformTween::Scale(gem->view.get(), 1.4f, 1).OnComplete([&] { completed = true; });
  h.Step(10);
  Game::ObjectPoolManager::instance->Despawn(*gem->gameObject());

  Gem* again = SpawnGem({2, 2, 0});
  // Asserted, because the checks below mean nothing unless the pool returned the very same gem.
  ASSERT_EQ(again, gem);
  EXPECT_FALSE(MarkerShown(again));
  EXPECT_EQ(again->connectionLine->positionCount(), 0);
  EXPECT_EQ(again->view->localScale(), Vector3::one());
  EXPECT_EQ(again->view->localPosition(), (Vector3{0, 0, -0.1f}));
  // Gives a tween that survived the despawn time to change the scale or to complete; neither may
  // happen.
  h.Step(90);
  EXPECT_FALSE(completed) << "the view's tween was killed without completing";
  EXPECT_EQ(again->view->localScale(), Vector3::one());
  EXPECT_EQ(again->gemType->name(), "BoardTestGemA") << "the type stays with the template's copies";
}

}  // namespace
