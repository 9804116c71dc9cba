#pragma once
// engine::SdlTextLayouts — the texts a painter draws, laid out once into glyph quads and kept
// while they are drawn: a text is laid out again only when its string, size, rect, alignment or
// wrapping changes (its colour and transform are applied when drawn). A layout not drawn for
// kKeepFrames frames is dropped. Internal to the SDL backend.
#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/SdlFont.h"
#include "engine/render/DrawList.h"

namespace engine {

class SdlTextLayouts {
 public:
  static constexpr int kKeepFrames = 120;

  // One glyph of a laid-out text: its corners in the command's local units (y up; (x0, y0) the
  // top left) and its cell in the font's atlas.
  struct Quad {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    SDL_Rect cell{};
  };

  // The quads of text command `c` drawn with `face` (`pixels` renderer pixels per em); every
  // glyph is in the font's atlas once this returns.
  const std::vector<Quad>& Get(const DrawCommand& c, int pixels, SdlFont::Face& face);

  // Ends a frame: layouts unused for kKeepFrames frames are dropped.
  void EndFrame();

  size_t size() const { return layouts_.size(); }
  // Layouts made since the painter started (a measure of how often texts are laid out again).
  long long built() const { return built_; }

 private:
  struct Key {
    std::string text;
    int pixels = 0;
    float fontSize = 0;
    Rect rect;
    TextAlign align;
    bool wrap = false;
    bool operator==(const Key& o) const;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Layout {
    std::vector<Quad> quads;
    long long lastFrame = 0;
  };
  static void Build(const DrawCommand& c, int pixels, SdlFont::Face& face, std::vector<Quad>& out);

  std::unordered_map<Key, Layout, KeyHash> layouts_;
  long long frame_ = 0;
  long long built_ = 0;
};

}  // namespace engine
