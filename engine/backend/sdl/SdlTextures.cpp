/*
 * Loads image files into blended, linearly scaled textures on first request and answers later
 * requests from a map.
 */
#include "engine/backend/sdl/SdlTextures.h"

#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

SdlTextures::~SdlTextures() {
  for (auto& [path, t] : textures_) {
    if (t) SDL_DestroyTexture(t);
  }
}

SDL_Texture* SdlTextures::Get(const std::string& path) {
  auto it = textures_.find(path);
  if (it != textures_.end()) return it->second;
  SDL_Texture* t = IMG_LoadTexture(renderer_, path.c_str());
  if (!t) {
    Log::Error("image '{}' cannot be loaded: {}", path, IMG_GetError());
  } else {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  // A failed load is stored as null, so the file is neither tried nor logged again.
  textures_.emplace(path, t);
  return t;
}

}  // namespace engine
