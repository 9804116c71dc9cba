#pragma once
// engine::WorldText — a text label placed in the world: UTF-8 `text`, `fontSize` world units per
// line, in `color`, laid out in a box of `size` world units centred on the object and aligned in
// it by `alignment`. With `wrap` lines break at spaces to fit the box's width. The object's
// transform moves, turns and scales it.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

template <typename T>
class Fields;

class WorldText : public Renderer {
 public:
  std::string text;
  float fontSize = 0.5f;
  Color color = Color::white();
  TextAlign alignment;
  Vector2 size{4, 1};
  bool wrap = false;

  void Submit(DrawList& list) override;

  static void Describe(Fields<WorldText> f);
};

}  // namespace engine
