/*
 * Checks how an orthographic camera maps between world, screen and viewport points, and how the
 * main camera is chosen. The conversion tests place a camera, project known points and convert
 * them back, so the two directions check each other, while centre, top edge and corner pin down
 * the absolute scale. The selection test changes two cameras step by step, and each expectation
 * depends on the state left by the steps before it.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

// The name has a default because only the selection test needs to tell two cameras apart.
Camera* MakeCamera(Harness& h, Vector3 at, float size, const char* name = "Camera") {
  auto* cam = h.Create(name)->AddComponent<Camera>();
  cam->transform()->SetPosition(at);
  cam->orthographicSize = size;
  return cam;
}

}  // namespace

TEST(Camera, ScreenAndWorldPointsRoundTripAtEverySize) {
  struct Case {
    int width, height;
    Rect viewport;
  };
  const Case cases[] = {
      {540, 960, {0, 0, 1, 1}},
      {1080, 1920, {0, 0, 1, 1}},
      {1280, 720, {0.25f, 0.1f, 0.5f, 0.8f}},  // landscape window, camera in part of it
  };
  for (const Case& c : cases) {
    Harness h;
    Screen::SetSize(c.width, c.height);
    Camera* cam = MakeCamera(h, {2, -3, -10}, 5);
    cam->rect = c.viewport;
    Rect px = cam->pixelRect();
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);

    // The camera's position is the viewport's centre; the view is orthographicSize*2 units high.
    Vector3 centre = cam->WorldToScreenPoint({2, -3, 0});
    EXPECT_NEAR(centre.x, px.center().x, 1e-3f);
    EXPECT_NEAR(centre.y, px.center().y, 1e-3f);
    // The screen point's z is the distance along the view axis: 0 - (-10) = 10. ScreenToWorldPoint
    // needs it to restore the depth.
    EXPECT_NEAR(centre.z, 10, 1e-5f);
    // The camera stands at y = -3 with a half height of 5, so y = 2 is the upper edge.
    Vector3 top = cam->WorldToScreenPoint({2, 2, 0});
    EXPECT_NEAR(top.y, px.yMax(), 1e-3f);
    EXPECT_NEAR(cam->aspect(), px.width / px.height, 1e-6f);

    // The points differ in depth, and the last one lies below the view's lower edge at -8, so the
    // conversions must not clamp to the visible area.
    for (Vector3 world : {Vector3{0, 0, 0}, Vector3{-4.5f, 7.25f, 3}, Vector3{11, -9, -2}}) {
      Vector3 screen = cam->WorldToScreenPoint(world);
      Vector3 back = cam->ScreenToWorldPoint(screen);
      EXPECT_NEAR(back.x, world.x, 1e-4f);
      EXPECT_NEAR(back.y, world.y, 1e-4f);
      EXPECT_NEAR(back.z, world.z, 1e-4f);
      Vector3 viewport = cam->WorldToViewportPoint(world);
      Vector3 again = cam->ViewportToWorldPoint(viewport);
      EXPECT_NEAR(again.x, world.x, 1e-4f);
      EXPECT_NEAR(again.y, world.y, 1e-4f);
    }
    // A screen corner lands on the view's edge (bottom-left origin, y up).
    Vector3 corner = cam->ScreenToWorldPoint({px.x, px.y, 0});
    // For the 540 by 960 window this is 5 * 540 / 960 = 2.8125, which puts the corner at x =
    // -0.8125 and y = -3 - 5 = -8.
    float halfWidth = 5 * px.width / px.height;
    EXPECT_NEAR(corner.x, 2 - halfWidth, 1e-3f);
    EXPECT_NEAR(corner.y, -8, 1e-3f);
  }
}

TEST(Camera, RayStartsOnTheNearPlaneAndLooksAlongZ) {
  Harness h;
  Camera* cam = MakeCamera(h, {1, 1, -10}, 4);
  cam->nearClipPlane = 0.5f;
  Vector3 screen = cam->WorldToScreenPoint({3, -2, 0});
  Ray ray = cam->ScreenPointToRay(screen);
  EXPECT_NEAR(ray.origin.x, 3, 1e-4f);
  EXPECT_NEAR(ray.origin.y, -2, 1e-4f);
  // Camera z plus the near distance: -10 + 0.5. The view is orthographic, so x and y stay those of
  // the projected point.
  EXPECT_NEAR(ray.origin.z, -9.5f, 1e-5f);
  EXPECT_EQ(ray.direction, Vector3::forward());
}

TEST(Camera, MainIsTheFirstEnabledTaggedOneElseTheFirstEnabled) {
  Harness h;
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* a = MakeCamera(h, {}, 5, "A");
  Camera* b = MakeCamera(h, {}, 5, "B");
  EXPECT_EQ(Camera::main(), a);
  b->isMain = true;
  EXPECT_EQ(Camera::main(), b);
  b->SetEnabled(false);
  EXPECT_EQ(Camera::main(), a);
  a->gameObject()->SetActive(false);
  // B is still disabled and A's object is now inactive, so neither qualifies, although B keeps its
  // isMain mark.
  EXPECT_EQ(Camera::main(), nullptr);
  b->SetEnabled(true);
  EXPECT_EQ(Camera::main(), b);
  Object::Destroy(b->gameObject());
  // The destroyed camera is expected to be gone after a frame has run, not directly after the
  // call.
  h.Step();
  EXPECT_EQ(Camera::main(), nullptr);
}
