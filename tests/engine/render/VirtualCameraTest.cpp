/*
 * Checks how virtual cameras steer the one real camera. The fixture makes the real camera at z -10
 * and adds virtual ones on demand; during a Step the director picks the live one and passes its
 * position and size on to the real camera. The tests therefore change priorities, enabled states
 * or targets first, then step, and only then read the result.
 */
#include "engine/render/VirtualCamera.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

struct VirtualCameras : ::testing::Test {
  Harness h;
  Camera* main = nullptr;

  void SetUp() override {
    main = h.Create("Main")->AddComponent<Camera>();
    main->transform()->SetPosition({0, 0, -10});
  }
  // The fields are set after the component has been added, which works because they are read
  // during the next Step. The order of calls is also the order of enabling, which decides ties.
  VirtualCamera* Make(const char* name, int priority, Vector3 at, float size = 5, float blend = 0.5f) {
    auto* v = h.Create(name)->AddComponent<VirtualCamera>();
    v->priority = priority;
    v->transform()->SetPosition(at);
    v->orthographicSize = size;
    v->blendTime = blend;
    return v;
  }
  VirtualCamera* live() { return RenderSystem::Get().director().live(); }
};

}  // namespace

TEST_F(VirtualCameras, HighestPriorityDrivesTheMainCameraAndTiesGoToTheLatestEnabled) {
  VirtualCamera* low = Make("Low", 5, {1, 1, 0});
  VirtualCamera* high = Make("High", 20, {4, 2, 0}, 7);
  VirtualCamera* tie = Make("Tie", 20, {-3, 0, 0});
  h.Step();
  EXPECT_EQ(live(), tie);  // same priority as High, enabled later

  tie->SetEnabled(false);
  high->SetEnabled(false);
  high->SetEnabled(true);  // re-enabled: now the latest at priority 20
  tie->SetEnabled(true);
  h.Step();
  EXPECT_EQ(live(), tie);
  tie->gameObject()->SetActive(false);
  h.Step();
  EXPECT_EQ(live(), high);
  EXPECT_TRUE(high->IsLive());
  EXPECT_FALSE(low->IsLive());

  high->priority = 1;  // priorities are read every frame
  h.Step();
  EXPECT_EQ(live(), low);
  // Destroying the live camera hands over to High, although its priority is now just 1.
  Object::Destroy(low->gameObject());
  h.Step();
  EXPECT_EQ(live(), high);
}

TEST_F(VirtualCameras, FirstCameraCutsAndLaterChangesBlendOverTheBlendTime) {
  VirtualCamera* a = Make("A", 10, {2, 3, 0}, 4);
  h.Step();
  EXPECT_EQ(main->transform()->position(), (Vector3{2, 3, -10}));  // cut; the main camera keeps its z
  EXPECT_EQ(main->orthographicSize, 4);

  VirtualCamera* b = Make("B", 11, {12, 3, 0}, 8, 0.5f);
  h.Step();
  EXPECT_EQ(live(), b);
  EXPECT_TRUE(RenderSystem::Get().director().blending());
  h.StepSeconds(0.25f);
  float x = main->transform()->position().x;
  // Half way from x 2 to x 12 is 7. The Step that started the blend may already count towards it,
  // hence the wide tolerance.
  EXPECT_NEAR(x, 7, 0.6f);  // smooth in and out: halfway at half the time
  EXPECT_GT(main->orthographicSize, 4);
  EXPECT_LT(main->orthographicSize, 8);
  h.StepSeconds(0.3f);
  EXPECT_FALSE(RenderSystem::Get().director().blending());
  // 0.55 s is past the 0.5 s blend, so the camera must sit exactly on B, with no remainder of the
  // easing.
  EXPECT_EQ(main->transform()->position(), (Vector3{12, 3, -10}));
  EXPECT_EQ(main->orthographicSize, 8);

  // Following a target: the live camera tracks it every frame.
  auto* target = h.Create("Target")->transform();
  target->SetPosition({-1, 6, 0});
  b->follow = target;
  h.Step();
  EXPECT_EQ(main->transform()->position(), (Vector3{-1, 6, -10}));
  (void)a;
}
