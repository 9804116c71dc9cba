#pragma once
// engine::Sprite — an image to draw: a PNG file, or a vector shape described in content.
//
//   {"type": "Sprite", "name": "GemRed", "file": "sprites/gem_red.png", "pixelsPerUnit": 128}
//   {"type": "Sprite", "name": "Heart", "shape": {"kind": "Heart"}, "color": "#E23C4B", "size": [1, 1]}
//
// - `file` is relative to the content root; the backend loads and caches it. Its natural size is
//   its pixel size / `pixelsPerUnit` world units (the size is read from the PNG header once).
// - Without a file the sprite is `shape` filled with `color`, `size` world units large.
// - `pivot` is the point of the sprite placed at its object's position, as fractions of its size
//   from the bottom-left corner ((0.5, 0.5) is the centre).
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/data/Asset.h"
#include "engine/render/DrawList.h"
#include "engine/render/Shape.h"

namespace engine {

class Sprite : public Asset {
 public:
  std::string file;
  float pixelsPerUnit = 100;
  Shape shape;
  Color color = Color::white();
  Vector2 size{1, 1};
  Vector2 pivot{0.5f, 0.5f};

  bool isVector() const { return file.empty(); }
  // Natural size in world units (see above); a PNG that cannot be read gives 1 x 1 (logged once).
  Vector2 worldSize() const;
  // Pixel size of the PNG file; (0, 0) for vector sprites and unreadable files.
  Vector2Int pixelSize() const;
  // The file's full path (content root / file); empty for vector sprites.
  const std::string& texturePath() const;

  // Adds this sprite drawn over `rect` (local units of `transform`), tinted by `tint`, mirrored by
  // the flips: a quad for a PNG, a shape for a vector sprite (its colour times the tint).
  DrawCommand& AddTo(DrawList& list, DrawSpace space, const Affine2D& transform, const Rect& rect, Color tint,
                     bool flipX = false, bool flipY = false) const;

  static void Describe(Fields<Sprite> f);

 private:
  void Resolve() const;
  mutable bool resolved_ = false;
  mutable std::string resolvedFile_, path_;
  mutable Vector2Int pixels_;
};

}  // namespace engine
