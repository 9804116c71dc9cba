#pragma once
// Game::LevelLoadingScreen — the overlay that covers a level swap, on its own CanvasGroup.
//
// At creation it joins LevelLoading and LevelLoaded (until it is destroyed) and hides the group.
// On LevelLoading it stops the group's fades, blocks input and fades in from 0 to 1 over
// `fadeTime`; on LevelLoaded it stops them, lets input through and fades out from 1 to 0.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"

namespace engine {
class CanvasGroup;
}

namespace Game {

class LevelLoadingScreen : public engine::Behaviour {
 public:
  float fadeTime = 0.2f;

  static void Describe(engine::Fields<LevelLoadingScreen> f) { f.Add("fadeTime", &LevelLoadingScreen::fadeTime); }

 protected:
  void Awake() override;

 private:
  void OnLevelLoading(int level);
  void OnLevelLoaded(int level);
  void Fade(bool in);

  engine::Ref<engine::CanvasGroup> _canvasGroup;
  std::vector<engine::Subscription> _subscriptions;  // left when this behaviour goes
};

}  // namespace Game
