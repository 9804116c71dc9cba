#pragma once
// engine::CameraImage — a UI graphic that shows what a second camera sees: the world as `camera`
// views it, fitted into the graphic's rectangle, over the camera's background colour.
//
// - The camera is `camera`, or when that is empty the first enabled camera whose object is called
//   `cameraName` (so an image can show a camera authored in another file).
// - While the camera is active and enabled, the image draws its background and then every world
//   renderer in the order the screen would draw them (DrawList.h), mapped so that the rectangle's
//   centre is the camera's position and its height is 2 x orthographicSize world units; nothing
//   outside the rectangle is drawn. A disabled or missing camera draws nothing.
// - The drawing takes the image's place in its canvas (hierarchy order) and the canvas's alpha;
//   the camera itself is no main camera (give it isMain false and put what it looks at where
//   the main camera does not).
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"

namespace engine {

class CameraImage : public Graphic {
 public:
  Ref<Camera> camera;
  std::string cameraName;

  // The camera shown now: `camera`, else the enabled camera called `cameraName`; null when none.
  Camera* ShownCamera() const;

  // World -> screen pixels for the camera's view in `screenRect`.
  static Affine2D ViewInto(const Camera& camera, const Rect& screenRect);

  void Submit(DrawList& list, const UiDrawState& state) override;

  static void Describe(Fields<CameraImage> f);
};

}  // namespace engine
