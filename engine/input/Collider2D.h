#pragma once
// engine::Collider2D — the base of the flat shapes physics ray casts hit (CircleCollider2D,
// BoxCollider2D).
//
// A collider lies in the plane z = its object's world z (the board plane), facing the camera:
// its shape is measured in the object's local x and y units, so it moves, turns (about z) and
// scales with the object. `offset` moves the shape's centre from the object's origin, in local
// units. Rotations about x or y are not modelled.
//
// Only colliders that are active and enabled take part in ray casts; an object scaled to zero
// on x or y has no area and is never hit.
//
// Content fields: "offset" here, "radius" (circle) and "size" (box) on the shapes. The field
// descriptions are header-only templates of engine/data; the types are registered for content
// by the UI module (engine/ui/InputTypes.cpp), which links the data module.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/data/FieldKinds.h"
#include "engine/data/Fields.h"
#include "engine/input/Ray.h"

namespace engine {

class Collider2D : public Behaviour {
 public:
  Vector2 offset;

  // The distance along `ray` at which it crosses this collider's plane inside the shape, when
  // that is in [0, maxDistance]; empty otherwise (also for a ray parallel to the plane).
  std::optional<float> Intersect(const Ray& ray, float maxDistance) const;

  static void Describe(Fields<Collider2D> f) { f.Add("offset", &Collider2D::offset); }

 protected:
  // True when `local` (object-local units, measured from the shape's centre) is inside the
  // shape, edges included.
  virtual bool ContainsLocal(Vector2 local) const = 0;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
