#pragma once
// engine::BoxCollider2D — a rectangle of `size` object-local units centred on the collider's
// centre (see Collider2D for the plane and the offset). It turns with the object about z; a
// negative size covers nothing.
#include "engine/input/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};

  static void Describe(Fields<BoxCollider2D> f) {
    Collider2D::Describe(f);
    f.Add("size", &BoxCollider2D::size);
  }

 protected:
  bool ContainsLocal(Vector2 local) const override;
};

}  // namespace engine
