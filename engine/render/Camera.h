#pragma once
// engine::Camera — an orthographic camera looking along +z from its object's position.
//
// - `orthographicSize` is half the height of the view in world units; the width follows from
//   `aspect()`, the pixel width / height of the camera's viewport on the screen.
// - `rect` is the viewport as fractions of the screen (x, y from the bottom-left corner).
// - The camera's rotation is ignored: the view is always axis-aligned.
// - Screen points are in pixels from the bottom-left corner of the screen (see DrawList.h); a
//   screen point's z is the distance in front of the camera along +z.
// - Only the main camera draws: the first enabled camera with `isMain` set, else the first
//   enabled camera (cameras in the order they were enabled). Other cameras only convert points.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/input/Ray.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Rect.h"

namespace engine {

template <typename T>
class Fields;

class Camera : public Behaviour {
 public:
  float orthographicSize = 5;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  Rect rect{0, 0, 1, 1};
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool isMain = false;  // "tagged main": preferred as the main camera

  // The main camera, or null when no camera is enabled.
  static Camera* main();

  Rect pixelRect() const;  // the viewport in screen pixels
  float aspect() const;    // viewport width / height (1 for an empty viewport)

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;  // viewport fractions, z as for screen points
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  // The ray through a screen point: it starts on the near plane and points along +z.
  Ray ScreenPointToRay(Vector3 screen) const;

  // World xy -> screen pixels.
  Affine2D WorldToScreenMatrix() const;

  static void Describe(Fields<Camera> f);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
