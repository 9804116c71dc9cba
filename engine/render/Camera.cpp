/*
 * Converts between world, screen and viewport coordinates for an orthographic camera, and picks
 * the main one among the cameras registered with the render system while enabled. The conversions
 * all rest on the scale and offset of WorldToScreenMatrix, which uses the camera's position but
 * not its rotation.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/RenderFields.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

constexpr float kMinSize = 1e-4f;

}  // namespace

void Camera::Describe(Fields<Camera> f) {
  f.Add("orthographicSize", &Camera::orthographicSize);
  f.Add("backgroundColor", &Camera::backgroundColor);
  f.Add("rect", &Camera::rect);
  f.Add("nearClipPlane", &Camera::nearClipPlane);
  f.Add("farClipPlane", &Camera::farClipPlane);
  f.Add("isMain", &Camera::isMain);
}

// An enabled camera marked isMain wins at once; otherwise the first enabled one in the render
// system's list is used. Null means none is enabled.
Camera* Camera::main() {
  Camera* first = nullptr;
  for (auto& ref : RenderSystem::Get().cameras()) {
    Camera* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    if (c->isMain) return c;
    if (!first) first = c;
  }
  return first;
}

void Camera::OnEnable() { RenderSystem::Get().Register(this); }
void Camera::OnDisable() { RenderSystem::Get().Unregister(this); }

Rect Camera::pixelRect() const {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.width > 0 && r.height > 0 ? r.width / r.height : 1.0f;
}

Affine2D Camera::WorldToScreenMatrix() const {
  Rect r = pixelRect();
  // Pixels per world unit: a rect 960 pixels high with orthographicSize 5 gives 960 / 10 = 96. The
  // floor keeps a zero size from dividing by zero and a negative one from flipping the picture.
  float k = r.height / (2 * std::max(orthographicSize, kMinSize));
  Vector3 p = transform()->position();
  Vector2 c = r.center();
  // The offset puts the camera's own position at the centre of its rect.
  return {k, 0, 0, k, c.x - p.x * k, c.y - p.y * k};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector2 s = WorldToScreenMatrix().Apply({world.x, world.y});
  return {s.x, s.y, world.z - transform()->position().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  // A rect of zero height makes the matrix degenerate; Inverse then gives the identity, and the
  // screen x and y come back unchanged.
  Vector2 w = WorldToScreenMatrix().Inverse().Apply({screen.x, screen.y});
  return {w.x, w.y, transform()->position().z + screen.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 s = WorldToScreenPoint(world);
  Rect r = pixelRect();
  float w = r.width != 0 ? r.width : 1, h = r.height != 0 ? r.height : 1;
  return {(s.x - r.x) / w, (s.y - r.y) / h, s.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  Rect r = pixelRect();
  return ScreenToWorldPoint({r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z});
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  // The input z is ignored; the ray starts at the camera's z plus nearClipPlane.
  Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
  return Ray(origin, Vector3::forward());
}

}  // namespace engine
