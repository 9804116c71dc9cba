#pragma once
// Game::GameLoader — brings up the game from the small loader scene.
//
// In its creation step it loads the translations of the content root (content/i18n, see
// engine::Localization::Load), which also applies the saved language, so every screen created
// afterwards shows translated text; then it boots:
// 1. shows `loadingScreen` (MirovanExtensionMethods::SetActive) and sets `progressBar`'s fill to 0;
// 2. loads `coreScene` additively and waits for it; the fill becomes 1 / (listed + 1);
// 3. loads each of `scenesToLoad` in order, one at a time, each additively and awaited; after the
//    k-th the fill is (k + 1) / (listed + 1), so 1 after the last;
// 4. makes the loaded scene named `sceneToActivate` the active scene;
// 5. raises GameLoaded (once);
// 6. fades the overlay's opacity to 0 over 0.5 s; when the fade completes it starts unloading
//    its own scene (the scene of the loader's object), without waiting for it.
// The overlay keeps blocking input during the fade (only the opacity moves).
// Each load is asked for from the completion of the one before, so the next scene loads in the very
// next frame: the boot takes one frame per scene (a routine would resume a frame later each time).
// A loader destroyed mid-boot stops there.
//
// A boot scene that cannot be loaded (not in the build, missing, unreadable) ends the boot: the
// failure is logged, GameLoaded is not raised, and the game quits with exit code 1 rather than
// resting on the loading screen. A `sceneToActivate` that is not loaded is logged and the active
// scene stays as it was.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/Boot/Config/SceneConfig.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace Game {

class GameLoader : public engine::Behaviour {
 public:
  static constexpr float kFadeTime = 0.5f;

  // Raised once, when every boot scene is loaded and the active scene is set.
  static inline engine::Event<> GameLoaded;

  SceneConfig coreScene;
  std::vector<SceneConfig> scenesToLoad;
  SceneConfig sceneToActivate;
  engine::Ref<engine::CanvasGroup> loadingScreen;
  engine::Ref<engine::Image> progressBar;

  static void Describe(engine::Fields<GameLoader> f);

 protected:
  void Awake() override;

 private:
  // Loads boot scene `index` (0: the core scene, then the listed ones in order), then the next.
  void LoadBootScene(size_t index);
  void BootScenesLoaded();
  // False (after an error and a failure quit) when `scene` did not load.
  bool Loaded(const SceneConfig& scene);
  void SetProgress(int loaded);
};

}  // namespace Game
