#pragma once
// Quorell::CustomMousePointer — a pointer picture on the screen-space interface that follows the
// mouse. Every frame: its position becomes the pointer's screen position; its local scale moves
// toward `downScale` while the primary button is held, else toward `upScale`, by linear
// interpolation with the factor frame time x `scaleSpeed` (kept within 0..1); and its parent
// becomes the last child of the parent's parent, so the pointer draws over everything. Without a
// parent, or a parent without its own parent, that last step is skipped.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace Quorell {

class CustomMousePointer : public engine::Behaviour {
 public:
  float upScale = 1;
  float downScale = 0.8f;
  float scaleSpeed = 12;

  static void Describe(engine::Fields<CustomMousePointer> f);

 protected:
  void Update() override;
};

}  // namespace Quorell
