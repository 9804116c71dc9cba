/*
 * Describes a sprite's content fields, finds its size and adds it to a draw list. The size and
 * path accessors go through Resolve, which reads the PNG header and caches the result; vector
 * sprites take their size and shape straight from their fields.
 */
#include "engine/render/Sprite.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/data/Content.h"
#include "engine/render/RenderFields.h"

namespace engine {
namespace {

// Width and height from a PNG's header (the IHDR chunk comes first); false if it is no PNG.
bool ReadPngSize(const std::string& path, Vector2Int& out) {
  std::ifstream in(path, std::ios::binary);
  // Enough for the 8 signature bytes, the chunk's length and type at 4 bytes each, then width at
  // 16 and height at 20.
  unsigned char h[24];
  if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (int i = 0; i < 8; ++i) {
    if (h[i] != kSignature[i]) return false;
  }
  if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return false;
  // PNG integers are big-endian: bytes 0, 0, 2, 0 give 512.
  auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
  out = {be(16), be(20)};
  return out.x > 0 && out.y > 0;
}

}  // namespace

void Sprite::Describe(Fields<Sprite> f) {
  f.Add("file", &Sprite::file);
  f.Add("pixelsPerUnit", &Sprite::pixelsPerUnit);
  f.Add("shape", &Sprite::shape);
  f.Add("color", &Sprite::color);
  f.Add("size", &Sprite::size);
  f.Add("pivot", &Sprite::pivot);
}

void Sprite::Resolve() const {
  // Failures are cached too, so a bad file is logged once. Assigning another file name triggers a
  // new read; changing the file on disk does not.
  if (resolved_ && resolvedFile_ == file) return;
  resolved_ = true;
  resolvedFile_ = file;
  pixels_ = {};
  path_.clear();
  if (file.empty()) return;
  path_ = (Content::root() / file).string();
  if (!ReadPngSize(path_, pixels_)) {
    Log::Error("sprite '{}': '{}' is not a readable PNG file", name(), path_);
    // The reader may have stored a zero or negative size before refusing it.
    pixels_ = {};
  }
}

Vector2Int Sprite::pixelSize() const {
  Resolve();
  return pixels_;
}

const std::string& Sprite::texturePath() const {
  Resolve();
  return path_;
}

Vector2 Sprite::worldSize() const {
  if (isVector()) return size;
  Vector2Int px = pixelSize();
  // Also avoids a division by zero. Otherwise 256 pixels at 128 per unit give 2 units.
  if (px.x == 0 || pixelsPerUnit <= 0) return {1, 1};
  return {static_cast<float>(px.x) / pixelsPerUnit, static_cast<float>(px.y) / pixelsPerUnit};
}

DrawCommand& Sprite::AddTo(DrawList& list, DrawSpace space, const Affine2D& transform, const Rect& rect, Color tint,
                           bool flipX, bool flipY) const {
  if (isVector()) {
    Affine2D m = transform;
    if (flipX || flipY) {
      // Mirror about the rect's centre.
      Vector2 c = rect.center();
      // Applied right to left: move the centre to the origin, mirror, move back, then transform.
      // With the centre at x = 1, a point at 1.5 lands on 0.5.
      m = transform * Affine2D::Translation(c) * Affine2D::Scaling({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f}) *
          Affine2D::Translation(-c);
    }
    return list.AddShape(space, m, rect, shape, color * tint);
  }
  DrawCommand& c = list.AddQuad(space, transform, rect, texturePath(), tint);
  // Swapping texture coordinates mirrors the image without moving the quad.
  if (flipX) std::swap(c.u0, c.u1);
  if (flipY) std::swap(c.v0, c.v1);
  return c;
}

}  // namespace engine
