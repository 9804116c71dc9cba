#include "engine/backend/sdl/SdlFills.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// SDL's product of two channels: rounded down.
inline std::uint32_t Mul(std::uint32_t a, std::uint32_t b) { return a * b / 255; }

// `run` cut to the surface.
SDL_Rect Inside(const SDL_Surface* surface, const SDL_Rect& run) {
  const SDL_Rect all{0, 0, surface->w, surface->h};
  SDL_Rect r;
  return SDL_IntersectRect(&run, &all, &r) ? r : SDL_Rect{0, 0, 0, 0};
}

// SSE2 (every x86-64 has it): four pixels at a time, each channel a 16-bit lane.
#if defined(__SSE2__)
// x / 255 rounded down, exact for x in [0, 65025]: (x + 1 + (x >> 8)) >> 8.
inline __m128i Div255(__m128i x) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}
#endif

// Blends each pixel's channels as SDL does: channel * (255 - a) / 255 + colour * a / 255 (each
// rounded down); `keep` masks what is kept of the result (no alpha byte in XRGB8888).
void Blend(SDL_Surface* surface, const SDL_Rect* runs, int count, SDL_Color c, std::uint32_t keep) {
  const std::uint32_t a = c.a, inva = 255 - a;
  const std::uint32_t r = Mul(c.r, a), g = Mul(c.g, a), b = Mul(c.b, a);
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), vinva = _mm_set1_epi16(static_cast<short>(inva));
  const __m128i add =
      _mm_set_epi16(static_cast<short>(a), static_cast<short>(r), static_cast<short>(g), static_cast<short>(b),
                    static_cast<short>(a), static_cast<short>(r), static_cast<short>(g), static_cast<short>(b));
  const __m128i vkeep = _mm_set1_epi32(static_cast<int>(keep));
#endif
  for (int i = 0; i < count; ++i) {
    const SDL_Rect run = Inside(surface, runs[i]);
    for (int y = run.y; y < run.y + run.h; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch) + run.x;
      int x = 0;
#if defined(__SSE2__)
      for (; x + 4 <= run.w; x += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        const __m128i lo = _mm_add_epi16(Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), vinva)), add);
        const __m128i hi = _mm_add_epi16(Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), vinva)), add);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_and_si128(_mm_packus_epi16(lo, hi), vkeep));
      }
#endif
      for (; x < run.w; ++x) {
        const std::uint32_t p = row[x];
        const std::uint32_t out = (Mul(inva, p >> 24) + a) << 24 | (Mul(inva, (p >> 16) & 255) + r) << 16 |
                                  (Mul(inva, (p >> 8) & 255) + g) << 8 | (Mul(inva, p & 255) + b);
        row[x] = out & keep;
      }
    }
  }
}

}  // namespace

bool SdlFills::Supports(const SDL_Surface* surface) {
  return surface && surface->pixels && !SDL_MUSTLOCK(surface) &&
         (surface->format->format == SDL_PIXELFORMAT_ARGB8888 || surface->format->format == SDL_PIXELFORMAT_RGB888);
}

void SdlFills::Fill(SDL_Surface* surface, const SDL_Rect* runs, int count, SDL_Color c, bool blend) {
  if (!blend || c.a == 255) {
    const std::uint32_t pixel = SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a);
    for (int i = 0; i < count; ++i) {
      const SDL_Rect run = Inside(surface, runs[i]);
      for (int y = run.y; y < run.y + run.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        std::fill(row + run.x, row + run.x + run.w, pixel);
      }
    }
    return;
  }
  Blend(surface, runs, count, c, surface->format->format == SDL_PIXELFORMAT_ARGB8888 ? 0xffffffffu : 0x00ffffffu);
}

}  // namespace engine
