#pragma once
// Game::PlayableCharacterUnlockScreen — presents, one at a time, each hero that has become
// available since it was last presented, and selects it when the player claims it.
//
// - At creation: the first button on its object or below it claims; the overlay is the
//   CanvasGroup on its own object.
// - When enabled: hides the overlay, then lists, in roster order, every hero with a minChapter
//   above 0 that is available and whose "playableCharacterUnlocked_<ID>" is not set, and shows
//   the first (its portrait, the overlay shown); an empty list leaves the overlay hidden.
// - Claim: selects the first listed hero, sets its key, drops it from the list, and shows the
//   next one or hides the overlay.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
}  // namespace engine

namespace Game {

class PlayableCharacter;

class PlayableCharacterUnlockScreen : public engine::Behaviour {
 public:
  const std::vector<const PlayableCharacter*>& unlockedCharacters() const { return _unlockedCharacters; }

  static void Describe(engine::Fields<PlayableCharacterUnlockScreen> f);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Check();
  void ShowFirst();
  void Claim();

  engine::Ref<engine::Image> _portraitIcon;
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  std::vector<const PlayableCharacter*> _unlockedCharacters;
  engine::Subscription _claimClicked;
};

}  // namespace Game
