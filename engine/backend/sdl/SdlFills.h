#pragma once
// engine::SdlFills — fills runs of pixels straight into a surface of 32-bit pixels (ARGB8888 or
// XRGB8888), with the very pixels SDL's software renderer gives the same rectangles: an opaque
// colour replaces, a translucent one blends over with SDL's own rounding. It spares SDL's cost per
// call and per pixel (its blended fill computes each pixel apart), and fills opaque runs with
// ordinary stores, which leave the pixels in cache for what is drawn over them next. Runs are
// cut to the surface. Internal to the SDL backend.
#include <SDL.h>

namespace engine {

class SdlFills {
 public:
  // Whether `surface` can be filled here (else draw through the renderer).
  static bool Supports(const SDL_Surface* surface);
  // Fills `count` runs with `color`: replaced when `blend` is false or the colour is opaque,
  // blended over (SDL_BLENDMODE_BLEND) otherwise.
  static void Fill(SDL_Surface* surface, const SDL_Rect* runs, int count, SDL_Color color, bool blend);
};

}  // namespace engine
