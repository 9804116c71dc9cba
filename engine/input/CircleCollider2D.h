#pragma once
// engine::CircleCollider2D — a disc of `radius` object-local units around the collider's centre
// (see Collider2D for the plane and the offset). A non-uniformly scaled object makes it an
// ellipse; a negative radius covers nothing.
#include "engine/input/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

  static void Describe(Fields<CircleCollider2D> f) {
    Collider2D::Describe(f);
    f.Add("radius", &CircleCollider2D::radius);
  }

 protected:
  bool ContainsLocal(Vector2 local) const override;
};

}  // namespace engine
