/*
 * Shows another camera's picture inside a UI rectangle by collecting the world renderers into a
 * private draw list and copying them into the canvas's list. Submit resolves the camera, adds the
 * background first, then maps each world command to screen pixels through ViewInto and clips it to
 * the rectangle. Nothing is kept between calls.
 */
#include "engine/ui/CameraImage.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER(engine::CameraImage);

namespace engine {

void CameraImage::Describe(Fields<CameraImage> f) {
  Graphic::Describe(f);
  f.Add("camera", &CameraImage::camera);
  f.Add("cameraName", &CameraImage::cameraName);
}

Camera* CameraImage::ShownCamera() const {
  if (camera) return camera.get();
  if (cameraName.empty()) return nullptr;
  for (const Ref<Camera>& c : RenderSystem::Get().cameras()) {
    if (c && c->isActiveAndEnabled() && c->name() == cameraName) return c.get();
  }
  return nullptr;
}

Affine2D CameraImage::ViewInto(const Camera& camera, const Rect& r) {
  // Pixels per world unit: a rectangle 400 high with orthographicSize 5 gives 400 / 10 = 40. The
  // floor keeps a zero or negative size from dividing by zero or mirroring the view.
  const float k = r.height / (2 * std::max(camera.orthographicSize, 1e-4f));
  const Vector3 p = camera.transform()->position();
  const Vector2 c = r.center();
  return {k, 0, 0, k, c.x - p.x * k, c.y - p.y * k};
}

void CameraImage::Submit(DrawList& list, const UiDrawState& state) {
  Camera* view = ShownCamera();
  RectTransform* rt = rectTransform();
  // ShownCamera returns an assigned camera even when it is disabled, so its state is checked here.
  if (!view || !view->isActiveAndEnabled() || !rt) return;
  const Rect screen = rt->screenRect();
  if (!(screen.width > 0 && screen.height > 0)) return;
  const Rect clip = state.clipped ? Rect::Intersect(state.clip, screen) : screen;

  DrawCommand background = MakeCommand(DrawKind::Shape, state);
  background.rect = rt->rect();
  background.color = view->backgroundColor;
  background.color.a *= state.alpha;
  list.Add(background);

  DrawList world;
  world.width = Screen::width();
  world.height = Screen::height();
  world.hasCamera = true;
  world.view = ViewInto(*view, screen);
  world.viewport = screen;
  RenderSystem::Get().SubmitRenderers(world);
  // Sorted before the loop overwrites layer and order; the copies rely on being added in this
  // sequence.
  world.Sort();
  for (const DrawCommand& command : world.commands()) {
    if (command.space != DrawSpace::World) continue;
    DrawCommand c = command;
    c.space = DrawSpace::Screen;
    c.transform = world.view * command.transform;
    c.layer = state.layer;
    c.order = 0;
    c.clip = command.clipped ? Rect::Intersect(command.clip, clip) : clip;
    c.clipped = true;
    c.color.a *= state.alpha;
    list.Add(c);
  }
}

}  // namespace engine
