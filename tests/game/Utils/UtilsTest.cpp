/*
 * Checks three small helpers: the layer-mask test, the switch that shows or hides a canvas group,
 * and the components that remove their own object. The mask cases are pure arithmetic, while the
 * others build objects through the fixture.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Utils/DestroyOnAwake.h"
#include "game/Utils/EnableIfDebug.h"
#include "game/Utils/MirovanExtensionMethods.h"
#include "tests/game/GameTest.h"

namespace {

using Game::MirovanExtensionMethods;

TEST(MirovanExtensionMethods, ContainsTestsTheLayerBitModulo32) {
  struct Case {
    int mask, layer;
    bool expected;
  };
  // The layer wraps to 0..31 before the bit is tested: 35 becomes 3, whose bit is 8, and -32
  // becomes 0, whose bit is 1. INT_MIN has only bit 31 set, so layer 30 fails.
  for (Case c : {Case{8, 3, true}, Case{7, 3, false}, Case{8, 35, true}, Case{INT_MIN, 31, true},
                 Case{INT_MIN, 30, false}, Case{1, -32, true}, Case{-1, 17, true}, Case{0, 0, false}}) {
    EXPECT_EQ(MirovanExtensionMethods::Contains(c.mask, c.layer), c.expected) << c.mask << " / layer " << c.layer;
  }
}

class UtilsTest : public GameTest::Fixture {};

TEST_F(UtilsTest, SetActiveShowsOrHidesTheGroupAndLeavesItsObjectActive) {
  auto* group = BuildComponent<engine::CanvasGroup>(
      R"({"name": "Overlay", "components": [{"type": "CanvasGroup", "fields": {"alpha": 0.4}}]})");
  MirovanExtensionMethods::SetActive(*group, false);
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_FALSE(group->interactable);
  EXPECT_FALSE(group->blocksRaycasts);
  EXPECT_TRUE(group->gameObject()->activeSelf());

  // Showing sets alpha to 1 rather than bringing back the 0.4 the group was built with.
  MirovanExtensionMethods::SetActive(*group, true);
  EXPECT_EQ(group->alpha, 1.0f);
  EXPECT_TRUE(group->interactable);
  EXPECT_TRUE(group->blocksRaycasts);
}

TEST_F(UtilsTest, DestroyOnAwakeAndEnableIfDebugRemoveTheirObjectAtCreation) {
  engine::Ref<engine::GameObject> doomed = Build(R"({"name": "Doomed", "components": [{"type": "DestroyOnAwake"}]})");
  engine::GameObject* debug = Build(R"({"name": "Debug", "components": [{"type": "EnableIfDebug"}]})");
  // Read before the step: the object is already inactive while its removal is pending.
  EXPECT_FALSE(debug->activeSelf());
  h.Step();
  EXPECT_FALSE(doomed);
}

}  // namespace
