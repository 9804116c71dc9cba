/*
 * Holds the enabled colliders of the current runtime and casts rays against them. Colliders add
 * and remove themselves as they are enabled and disabled; RaycastAll asks each for its distance
 * and sorts the hits, and Raycast takes the first.
 */
#include "engine/input/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// The enabled colliders of a runtime, in the order they were enabled.
struct ColliderSet {
  std::vector<Collider2D*> colliders;
};

ColliderSet& Colliders() { return Runtime::Get().Service<ColliderSet>(); }

}  // namespace

void Physics::Register(Collider2D* collider) {
  auto& list = Colliders().colliders;
  // A collider registered twice would give two hits per ray, so a duplicate is ignored.
  if (std::find(list.begin(), list.end(), collider) == list.end()) list.push_back(collider);
}

void Physics::Unregister(Collider2D* collider) { std::erase(Colliders().colliders, collider); }

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
  std::vector<RaycastHit> hits;
  // Ray's direction is a public field and may be zero despite the normalising constructor.
  if (ray.direction.sqrMagnitude() == 0) {
    Log::Error("Physics::Raycast: the ray from ({}, {}, {}) has no direction", ray.origin.x, ray.origin.y,
               ray.origin.z);
    return hits;
  }
  if (std::isnan(maxDistance)) {
    Log::Error("Physics::Raycast: the distance limit is NaN");
    return hits;
  }
  for (Collider2D* c : Colliders().colliders) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto d = c->Intersect(ray, maxDistance)) hits.push_back({c, c->gameObject(), *d, ray.GetPoint(*d)});
  }
  // The stable sort is what keeps colliders at equal distance in the order they were enabled.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
  auto hits = RaycastAll(ray, maxDistance);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

}  // namespace engine
