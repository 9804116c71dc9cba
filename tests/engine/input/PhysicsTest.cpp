// Ray casts against circle and box colliders on the board plane.
#include "engine/input/Physics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/CircleCollider2D.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Physics;
using engine::Ray;
using engine::Vector2;
using engine::Vector3;
using engine::testing::Harness;

// A small board: overlapping shapes at different depths, a turned box, a scaled and an offset
// circle, a disabled and an inactive collider, and one scaled to nothing.
class RaycastBoard : public ::testing::Test {
 protected:
  void SetUp() override {
    near = Circle("near", {0, 0, -1}, 1);
    Circle("far", {0, 0, 2}, 1);
    auto* box = Box("turned", {10, 0, 0}, {2, 2});
    box->transform()->SetEulerAngles({0, 0, 45});
    Circle("big", {20, 0, 0}, 0.5f)->transform()->SetLocalScale({4, 4, 1});
    Circle("offset", {30, 0, 0}, 0.5f)->offset = {0, 3};
    disabled = Circle("disabled", {40, 0, 0}, 1);
    disabled->SetEnabled(false);
    Circle("inactive", {50, 0, 0}, 1)->gameObject()->SetActive(false);
    Circle("flat", {60, 0, 0}, 1)->transform()->SetLocalScale({0, 1, 1});
    Circle("child", {2, 0, 0}, 0.5f, Circle("parent", {70, 0, 5}, 0.5f)->transform());
  }

  engine::CircleCollider2D* Circle(const char* name, Vector3 at, float radius, engine::Transform* parent = nullptr) {
    auto* o = h.Create(name, parent);
    o->transform()->SetLocalPosition(at);
    auto* c = o->AddComponent<engine::CircleCollider2D>();
    c->radius = radius;
    return c;
  }
  engine::BoxCollider2D* Box(const char* name, Vector3 at, Vector2 size) {
    auto* o = h.Create(name);
    o->transform()->SetLocalPosition(at);
    auto* b = o->AddComponent<engine::BoxCollider2D>();
    b->size = size;
    return b;
  }

  Harness h;
  engine::CircleCollider2D* near = nullptr;
  engine::CircleCollider2D* disabled = nullptr;
};

struct Cast {
  Vector2 at;  // the ray starts at (x, y, -10) and looks along +z
  float maxDistance;
  const char* hit;  // "" for none
  float distance;
};

TEST_F(RaycastBoard, PicksTheNearestColliderUnderTheRay) {
  const Cast cases[] = {
      {{0, 0}, 100, "near", 9},
      {{0.9f, 0}, 100, "near", 9},
      {{0, 0}, 8.5f, "", 0},            // the nearest is beyond the limit
      {{10, 1.3f}, 100, "turned", 10},  // inside the turned box's diamond
      {{10.9f, 0.9f}, 100, "", 0},      // inside the unturned square, outside the diamond
      {{21.9f, 0}, 100, "big", 10},     // radius 0.5 scaled by 4
      {{30, 3.4f}, 100, "offset", 10},
      {{30, 0}, 100, "", 0},
      {{40, 0}, 100, "", 0},        // disabled
      {{50, 0}, 100, "", 0},        // inactive
      {{60, 0}, 100, "", 0},        // scaled to zero width
      {{72, 0}, 100, "child", 15},  // the child lies in its parent's plane (z 5)
      {{5, 5}, 100, "", 0},
  };
  for (const Cast& c : cases) {
    SCOPED_TRACE(::testing::Message() << "ray at (" << c.at.x << ", " << c.at.y << ")");
    auto hit = Physics::Raycast(Ray({c.at.x, c.at.y, -10}, {0, 0, 1}), c.maxDistance);
    if (!*c.hit) {
      EXPECT_FALSE(hit.has_value()) << hit->gameObject->name();
      continue;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->gameObject->name(), c.hit);
    EXPECT_EQ(hit->collider->gameObject(), hit->gameObject.get());
    EXPECT_FLOAT_EQ(hit->distance, c.distance);
    EXPECT_FLOAT_EQ(hit->point.z, -10 + c.distance);
  }
}

TEST_F(RaycastBoard, AllHitsComeNearestFirst) {
  auto hits = Physics::RaycastAll(Ray({0.2f, 0, 10}, {0, 0, -1}));  // from behind: far is nearer
  std::vector<std::string> names;
  for (auto& hit : hits) names.push_back(hit.gameObject->name());
  EXPECT_EQ(names, (std::vector<std::string>{"far", "near"}));
}

TEST_F(RaycastBoard, ReenabledAndDestroyedColliders) {
  disabled->SetEnabled(true);
  EXPECT_TRUE(Physics::Raycast(Ray({40, 0, -10}, {0, 0, 1})).has_value());

  engine::Object::Destroy(near->gameObject());
  h.Step();
  auto hit = Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->gameObject->name(), "far");
}

TEST_F(RaycastBoard, RaysThatCannotHitAreRefusedOrMiss) {
  h.ExpectLog(engine::LogLevel::Error, "has no direction");
  h.ExpectLog(engine::LogLevel::Error, "the distance limit is NaN");
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 0})).has_value());
  EXPECT_EQ(h.errors("no direction"), 1);
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}), std::nanf("")).has_value());
  EXPECT_EQ(h.errors("NaN"), 1);
  EXPECT_FALSE(Physics::Raycast(Ray({-5, 0, 0}, {1, 0, 0})).has_value()) << "parallel to the plane";
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 10}, {0, 0, 1})).has_value()) << "pointing away";
}

}  // namespace
