#pragma once
// engine::CameraImage — a UI graphic that shows what a second camera sees: the world as `camera`
// views it, fitted into the graphic's rectangle, over the camera's background colour.
//
// - While `camera` is active and enabled, the image draws its background and then every world
//   renderer in the order the screen would draw them (DrawList.h), mapped so that the rectangle's
//   centre is the camera's position and its height is 2 x orthographicSize world units; nothing
//   outside the rectangle is drawn. A disabled or missing camera draws nothing.
// - The drawing takes the image's place in its canvas (hierarchy order) and the canvas's alpha;
//   the camera itself is no main camera (give it isMain false and put what it looks at where
//   the main camera does not).
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"

namespace engine {

class CameraImage : public Graphic {
 public:
  Ref<Camera> camera;

  // World -> screen pixels for the camera's view in `screenRect`.
  static Affine2D ViewInto(const Camera& camera, const Rect& screenRect);

  void Submit(DrawList& list, const UiDrawState& state) override;

  static void Describe(Fields<CameraImage> f);
};

}  // namespace engine
