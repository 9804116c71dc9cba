#pragma once
// engine::SdlTextures — the image files a draw list names, loaded once per renderer through
// SDL2_image. Internal to the SDL backend.
#include <SDL.h>

#include <string>
#include <unordered_map>

namespace engine {

class SdlTextures {
 public:
  explicit SdlTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlTextures();
  SdlTextures(const SdlTextures&) = delete;
  SdlTextures& operator=(const SdlTextures&) = delete;

  // The texture of the image at `path`, or null when it cannot be loaded (logged once per path).
  SDL_Texture* Get(const std::string& path);

 private:
  SDL_Renderer* renderer_;
  std::unordered_map<std::string, SDL_Texture*> textures_;
};

}  // namespace engine
