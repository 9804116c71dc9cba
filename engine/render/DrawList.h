#pragma once
// engine::DrawList — what one frame draws: the commands renderers and UI submit, the main
// camera's view, and the background colour. Built in the render phase of each frame (see
// RenderSystem.h), sorted once, then handed to the backend, which draws it in order.
//
// Spaces and units
// - World commands carry a local -> world placement; the backend draws them through `view`
//   (world -> screen pixels, set from the main camera) clipped to the camera's `viewport`.
//   Without a main camera (`hasCamera` false) world commands are not drawn.
// - Screen commands carry a local -> screen-pixel placement and are drawn after every world
//   command, over the whole screen. They are what UI canvases submit.
// - Screen pixels: origin at the bottom-left corner of the screen, y up, `width` x `height`.
//   Only the backend turns this into its own row order.
// - A command's `rect`, line points, corner radii, widths and font size are in local units.
//
// Order (Sort): world commands first, then screen commands. Within a space commands sort by
// `layer`, then `order`, then submission order (`sequence`, assigned by Add):
// - world: `layer` is the sorting-layer index (SortingLayers::IndexOf), `order` the order in layer;
// - screen: `layer` is the canvas order (a canvas with a higher number draws on top), `order`
//   the order inside it (usually 0: a canvas submits its elements in hierarchy order).
// Later commands draw over earlier ones. Colours blend by their alpha over what is below.
//
// Kinds
// - Quad: an image (`texture`: a PNG path as the Sprite asset holds it; the backend loads and
//   caches it) stretched over `rect`, the part (u0, v0)-(u1, v1) of it (fractions of the image,
//   origin at its top-left corner; u0 > u1 or v0 > v1 mirrors). `color` tints it (multiplies).
// - Shape: a vector shape (Shape.h) fitted to `rect`, filled with `color`; its outline colour is
//   multiplied by `color`'s alpha.
// - Line: a polyline through `points` (local units), `width` wide, closed when `loop`.
// - Text: UTF-8 `text` laid out in `rect` (TextLayout.h), `fontSize` local units per em (a line
//   is about 1.17 em high with the DejaVu font), aligned by `align`; `wrap` breaks lines at
//   spaces to fit the rect's width ('\n' always breaks). Text may overflow the rect; it is not
//   clipped to it.
// Any command can be limited to a screen-pixel rectangle (`clipped`, `clip`), e.g. a scroll mask.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Rect.h"
#include "engine/render/Shape.h"

namespace engine {

enum class DrawKind { Quad, Shape, Line, Text };
enum class DrawSpace { World, Screen };

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
struct TextAlign {
  HAlign horizontal = HAlign::Center;
  VAlign vertical = VAlign::Middle;
  constexpr bool operator==(const TextAlign&) const = default;
  // Content form (RenderFields.h): {"horizontal": "Left", "vertical": "Top"}.
  static void Describe(Fields<TextAlign> f);
};

struct DrawCommand {
  DrawKind kind = DrawKind::Shape;
  DrawSpace space = DrawSpace::World;
  Affine2D transform;  // local -> world (World) or local -> screen pixels (Screen)
  Color color = Color::white();
  int layer = 0;
  int order = 0;
  std::uint32_t sequence = 0;  // submission order, set by DrawList::Add
  bool clipped = false;
  Rect clip;  // screen pixels, used when `clipped`

  Rect rect;  // Quad, Shape, Text

  // Quad
  std::string texture;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;

  // Shape
  Shape shape;

  // Line
  std::vector<Vector2> points;
  float width = 0.1f;
  bool loop = false;

  // Text
  std::string text;
  float fontSize = 1;
  TextAlign align;
  bool wrap = true;
};

class DrawList {
 public:
  // Empties the list for a new frame (the camera fields are kept until set again).
  void Clear();

  // Appends a command and stamps its submission order; returns it for further settings.
  DrawCommand& Add(DrawCommand command);
  DrawCommand& AddQuad(DrawSpace space, const Affine2D& transform, const Rect& rect, std::string texture,
                       Color color = Color::white());
  DrawCommand& AddShape(DrawSpace space, const Affine2D& transform, const Rect& rect, const Shape& shape,
                        Color color = Color::white());
  DrawCommand& AddLine(DrawSpace space, const Affine2D& transform, std::vector<Vector2> points, float lineWidth,
                       Color color = Color::white(), bool loop = false);
  DrawCommand& AddText(DrawSpace space, const Affine2D& transform, const Rect& rect, std::string text, float fontSize,
                       Color color = Color::white(), TextAlign align = {}, bool wrap = true);

  // Puts the commands in drawing order (see the header comment). Stable: idempotent.
  void Sort();

  const std::vector<DrawCommand>& commands() const { return commands_; }
  std::size_t size() const { return commands_.size(); }
  bool empty() const { return commands_.empty(); }

  // The full local -> screen-pixel placement of a command: view * transform for world
  // commands, transform for screen commands.
  Affine2D ScreenTransform(const DrawCommand& command) const;

  // Screen and camera, set by the render system before renderers submit.
  int width = 540, height = 960;  // screen pixels
  bool hasCamera = false;
  Affine2D view;                      // world -> screen pixels
  Rect viewport{0, 0, 540, 960};      // screen pixels world commands are drawn into
  Color background = Color::black();  // fills the viewport (the screen outside it stays black)

 private:
  std::vector<DrawCommand> commands_;
  std::uint32_t next_ = 0;
};

}  // namespace engine
