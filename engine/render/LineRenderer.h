#pragma once
// engine::LineRenderer — a polyline through a list of points, `width` wide, in `color`.
//
// With `useWorldSpace` (the default) the points are world positions and the object's transform
// does not move them; otherwise they are local to the object and follow its transform (width
// included). Fewer than two points draw nothing. Index errors in SetPosition / GetPosition are
// logged and ignored.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/render/Renderer.h"

namespace engine {

template <typename T>
class Fields;

class LineRenderer : public Renderer {
 public:
  std::vector<Vector3> positions;
  float width = 0.1f;
  Color color = Color::white();
  bool useWorldSpace = true;
  bool loop = false;

  int positionCount() const { return static_cast<int>(positions.size()); }
  // Grows (new points at the origin) or shrinks the list; a negative count logs an error.
  void SetPositionCount(int count);
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;  // the origin when out of range
  void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }

  void Submit(DrawList& list) override;

  static void Describe(Fields<LineRenderer> f);
};

}  // namespace engine
