#pragma once
// Game::FeatureUnlockedView — the unlock highlight of one feature button (UnlockableFeatureButton):
// an overlay on its own object that singles out the button on the main menu the first time its
// chapter is reached, unlocks it with an effect and waits for the player's tap.
//
// - At creation: the overlay is hidden and _unlockEffects deactivated. isFeatureBeingUnlocked is
//   shared by every view (one highlight at a time in the whole menu); it is cleared once when the
//   main menu loads (MainPanel), not by each view, so a view made while another highlight runs
//   never lets a second one start.
// - At its first frame it joins the game state (left at destruction) and decides once with the
//   current state; then at every state change:
//   the feature's key is 1: nothing, for good; a state other than MainMenu: Revert();
//   MainMenu: the highlight starts when the chapter is reached (L = _chapterID, or L >= it with
//   _unlockOnHigherChapters), no saved run waits for its choice (RestoreRunPopup::restoreChoice)
//   and no highlight runs. Entering MainMenu again while this view's own highlight runs keeps the
//   button's look of the highlight's stage (the button refreshes itself on that entry first).
// - UnlockFeature(): the flag set, the overlay shown, the campaign tab selected, the button shown
//   locked; after _unlockEffectDelay seconds (unscaled) the effect is activated, the button shown
//   unlocked, and the button's tap joined (once, however often this step runs).
// - While the overlay's opacity is not 0, _highlightParent and _unlockEffects follow the button's
//   world position every frame.
// - OnButtonClicked() (the tap; the button's own handlers run as well): the tap left, the overlay
//   hidden, the flag cleared, the key set to 1, then FeatureUnlocked(_featureID) raised.
// - Revert(): the pending delayed step killed, the tap left, the overlay hidden, the effect off,
//   the button shown locked, the flag cleared. A highlight cut short plays again at the next entry
//   into MainMenu.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/GameState/GameState.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

namespace Game {

class UnlockableFeatureButton;

class FeatureUnlockedView : public engine::Behaviour {
 public:
  static inline bool isFeatureBeingUnlocked = false;
  // Raised at the player's tap on a freshly unlocked feature, with its id.
  static inline engine::Event<std::string> FeatureUnlocked;

  void OnGamestateChanged(GameState current, GameState prev);
  void UnlockFeature();
  void Revert();
  void OnButtonClicked();

  static void Describe(engine::Fields<FeatureUnlockedView> f);

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  // The delayed step of UnlockFeature: the effect, the unlocked look and the tap joined.
  void ShowUnlocked();
  bool ChapterReached() const;

  engine::Ref<engine::Transform> _highlightParent;
  engine::Ref<UnlockableFeatureButton> _targetButton;
  engine::Ref<engine::GameObject> _unlockEffects;
  float _unlockEffectDelay = 1;
  bool _unlockOnHigherChapters = false;
  engine::Ref<engine::CanvasGroup> _canvasGroup;

  bool _highlighting = false;   // this view's highlight runs
  bool _waitingForTap = false;  // ... and has reached its unlocked look
  engine::Tween _unlockStep;
  engine::Subscription _tap;
  engine::Subscription _stateChanged;
};

}  // namespace Game
