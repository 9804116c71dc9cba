#pragma once
// engine::Image — a UI picture: a Sprite (a PNG or a vector shape, engine/render/Sprite.h) or,
// without one, a plain rectangle, drawn over the RectTransform's rectangle and tinted by `color`.
//
// Types:
// - Simple: the sprite stretched over the rectangle.
// - Sliced: 9-slice. For a PNG, `sliceBorder` (in the sprite's pixels; one pixel is one canvas
//   unit) keeps its corners unscaled, its edges stretched along one axis and the centre along
//   both; borders wider than the rectangle shrink in proportion. A vector sprite is drawn at the
//   rectangle's size, which already keeps corner radii fixed, so it draws as Simple.
// - Filled: only the part given by `fillAmount` (0..1) is drawn:
//   Horizontal (fillOrigin 0 from the left, 1 from the right), Vertical (0 from the bottom,
//   1 from the top), Radial360 (a wedge around the centre starting at fillOrigin 0 bottom,
//   1 right, 2 top, 3 left, turning clockwise when `fillClockwise`).
//   PNG sprites are cut through their texture coordinates (horizontal, vertical) or carry the
//   wedge as the quad's polygon (`points`, radial). Vector sprites and plain rectangles are clipped
//   to the filled part (horizontal, vertical) or drawn as the wedge polygon (radial; a Circle
//   sprite's wedge follows its ellipse).
// - SlicedFilled: a bar: Horizontal or Vertical fill of the rectangle, with the 9-slice drawn in
//   the filled part (the borders keep their size). Radial behaves as Filled.
// fillAmount is clamped to [0, 1] when set; NaN is refused with an error line. An origin outside
// its method's range draws from origin 0 (one warning per image).
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/EnumNames.h"
#include "engine/data/ReferenceField.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled, SlicedFilled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  Ref<Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  Padding sliceBorder;  // sprite pixels: left, right, top, bottom

  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);

  void Submit(DrawList& list, const UiDrawState& state) override;

  static void Describe(Fields<Image> f);

 private:
  int Origin(int count);
  // The sprite (or a plain rectangle) over `rect`, sliced when `sliced`, with `uvRect` (the part
  // of the texture, fractions from the top-left) for unsliced PNGs.
  void Draw(DrawList& list, const UiDrawState& state, Rect rect, bool sliced, Rect uvRect, bool clip, Rect clipRect);
  void DrawSliced(DrawList& list, const UiDrawState& state, Rect rect);
  void DrawRadial(DrawList& list, const UiDrawState& state, Rect rect);
  DrawCommand& Place(DrawCommand& c, const UiDrawState& state) const;

  float _fillAmount = 1;
  bool warnedOrigin_ = false;
};

// The wedge of a radial fill as a closed counter-clockwise polygon in `rect`'s units: the
// centre, then points on the rectangle's edge (or on its inscribed ellipse when `ellipse`) from
// the origin round to `amount` of a full turn. Empty for an amount of 0; the whole outline for 1.
std::vector<Vector2> RadialFillPolygon(const Rect& rect, float amount, int origin, bool clockwise, bool ellipse);

}  // namespace engine

ENGINE_ENUM(engine::ImageType, Simple, Sliced, Filled, SlicedFilled);
ENGINE_ENUM(engine::FillMethod, Horizontal, Vertical, Radial360);
