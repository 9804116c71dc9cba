/*
 * Holds a list of points and turns it into one world-space line command per Submit. The
 * index-based accessors check their range and log an error instead of touching the list, while
 * Submit reads the list as it stands.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderFields.h"

namespace engine {

void LineRenderer::Describe(Fields<LineRenderer> f) {
  Renderer::Describe(f);
  f.Add("positions", &LineRenderer::positions);
  f.Add("width", &LineRenderer::width);
  f.Add("color", &LineRenderer::color);
  f.Add("useWorldSpace", &LineRenderer::useWorldSpace);
  f.Add("loop", &LineRenderer::loop);
}

void LineRenderer::SetPositionCount(int count) {
  if (count < 0) {
    Log::Error("LineRenderer '{}': position count {} is negative; keeping {}", name(), count, positionCount());
    return;
  }
  // Shrinking drops points from the end; the remaining ones keep their index and position.
  positions.resize(static_cast<size_t>(count));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) {
    Log::Error("LineRenderer '{}': SetPosition index {} is outside 0..{}", name(), index, positionCount() - 1);
    return;
  }
  positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    Log::Error("LineRenderer '{}': GetPosition index {} is outside 0..{}", name(), index, positionCount() - 1);
    return {};
  }
  return positions[static_cast<size_t>(index)];
}

void LineRenderer::Submit(DrawList& list) {
  if (positions.size() < 2) return;
  // The points are copied without z, so the command owns its data and depth has no effect on the
  // line.
  std::vector<Vector2> points;
  points.reserve(positions.size());
  for (Vector3 p : positions) points.push_back({p.x, p.y});
  // World points need no placement, hence the identity; local points go through the object's
  // transform.
  Affine2D placement = useWorldSpace ? Affine2D::Identity() : Affine2D::FromTransform(*transform());
  DrawCommand& c = list.AddLine(DrawSpace::World, placement, std::move(points), width, color, loop);
  // Set on the returned reference at once, before another command is added to the list.
  c.layer = sortingLayerIndex();
  c.order = sortingOrder;
}

}  // namespace engine
