/*
 * Presents a newly unlocked feature in the main menu by highlighting its button until the player
 * taps it. State changes enter at OnGamestateChanged, which starts UnlockFeature; a delayed call
 * leads on to ShowUnlocked, and the tap ends in OnButtonClicked, which saves the feature's key and
 * raises FeatureUnlocked. Leaving the main menu before the tap goes through Revert instead.
 * _highlighting and _waitingForTap record how far the sequence has come.
 */
#include "game/UnlockableFeatures/Views/FeatureUnlockedView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/Menu/Views/MainPanel.h"
#include "game/Saves/Views/RestoreRunPopup.h"
#include "game/UnlockableFeatures/Views/UnlockableFeatureButton.h"
#include "game/Utils/DataManager.h"
#include "game/Utils/MirovanExtensionMethods.h"

ENGINE_REGISTER(Game::FeatureUnlockedView);

namespace Game {

void FeatureUnlockedView::Describe(engine::Fields<FeatureUnlockedView> f) {
  f.Add("_highlightParent", &FeatureUnlockedView::_highlightParent);
  f.Add("_targetButton", &FeatureUnlockedView::_targetButton);
  f.Add("_unlockEffects", &FeatureUnlockedView::_unlockEffects);
  f.Add("_unlockEffectDelay", &FeatureUnlockedView::_unlockEffectDelay);
  f.Add("_unlockOnHigherChapters", &FeatureUnlockedView::_unlockOnHigherChapters);
  f.Add("_canvasGroup", &FeatureUnlockedView::_canvasGroup);
}

void FeatureUnlockedView::Awake() {
  MirovanExtensionMethods::SetActive(*_canvasGroup, false);
  if (_unlockEffects) _unlockEffects->SetActive(false);
}

void FeatureUnlockedView::Start() {
  _stateChanged = GameStateManager::GameStateChanged.Subscribe(this, &FeatureUnlockedView::OnGamestateChanged);
  if (GameStateManager::instance) {
    const GameState current = GameStateManager::instance->currentGameState();
    // The current state may have been announced before this subscription, so the handler is run
    // once by hand; it ignores its second argument.
    OnGamestateChanged(current, current);
  }
}

bool FeatureUnlockedView::ChapterReached() const {
  const int level = LevelManager::instance->GetAbsoluteLevelID();
  // With chapterID 5, level 7 passes only when _unlockOnHigherChapters is set; without it level 5
  // alone does.
  return _unlockOnHigherChapters ? level >= _targetButton->chapterID() : level == _targetButton->chapterID();
}

void FeatureUnlockedView::OnGamestateChanged(GameState current, GameState) {
  // Tested before the state, because Revert would switch the button of an already seen feature
  // off.
  if (_targetButton->UnlockSeen()) return;
  if (current != GameState::MainMenu) {
    Revert();
    return;
  }
  if (_highlighting) {
    // A repeated MainMenu notice does not restart the sequence; the button is set to fit its
    // stage, off during the delay and on once the tap is awaited.
    _targetButton->SwitchState(_waitingForTap);
    return;
  }
  if (ChapterReached() && !RestoreRunPopup::restoreChoice && !isFeatureBeingUnlocked) UnlockFeature();
}

void FeatureUnlockedView::UnlockFeature() {
  // The flags go up before the calls below, so a state change raised from inside them finds a
  // highlight already running.
  isFeatureBeingUnlocked = true;
  _highlighting = true;
  _waitingForTap = false;
  MirovanExtensionMethods::SetActive(*_canvasGroup, true);
  if (MainPanel* menu = MenuManager::GetPanel<MainPanel>()) menu->OnCampaignButtonClicked();
  _targetButton->SwitchState(false);
  // Keeps at most one delayed call pending. The new one counts unscaled time, so it also elapses
  // at a time scale of zero.
  _unlockStep.Kill();
  _unlockStep = engine::Tween::DelayedCall(
                    _unlockEffectDelay, [this] { ShowUnlocked(); }, this)
                    .SetUnscaled()
                    .SetName("FeatureUnlockStep");
}

void FeatureUnlockedView::ShowUnlocked() {
  if (_unlockEffects) _unlockEffects->SetActive(true);
  _targetButton->SwitchState(true);
  _waitingForTap = true;
  // A second subscription would make one tap raise FeatureUnlocked twice.
  if (!_tap) _tap = _targetButton->button()->onClick.Subscribe(this, &FeatureUnlockedView::OnButtonClicked);
}

void FeatureUnlockedView::LateUpdate() {
  // An opacity of 0 means no highlight is visible. Otherwise the button's position is copied each
  // frame, after the Update calls, so the highlight and effects follow a button that moves.
  if (_canvasGroup->alpha == 0 || !_targetButton) return;
  const engine::Vector3 at = _targetButton->button()->transform()->position();
  if (_highlightParent) _highlightParent->SetPosition(at);
  if (_unlockEffects) _unlockEffects->transform()->SetPosition(at);
}

void FeatureUnlockedView::OnButtonClicked() {
  _tap.Reset();
  MirovanExtensionMethods::SetActive(*_canvasGroup, false);
  isFeatureBeingUnlocked = false;
  _highlighting = false;
  _waitingForTap = false;
  // Stored before the event is raised, so a listener that reads the key already finds 1.
  DataManager::SetInt(_targetButton->Key(), 1);
  FeatureUnlocked.Raise(_targetButton->featureID());
}

void FeatureUnlockedView::Revert() {
  // A call still pending would otherwise run ShowUnlocked after the menu was left, switching the
  // effects and the button back on. Nothing is saved here, so the next MainMenu notice can start
  // the sequence from the beginning.
  _unlockStep.Kill();
  _tap.Reset();
  _highlighting = false;
  _waitingForTap = false;
  MirovanExtensionMethods::SetActive(*_canvasGroup, false);
  if (_unlockEffects) _unlockEffects->SetActive(false);
  _targetButton->SwitchState(false);
  isFeatureBeingUnlocked = false;
}

}  // namespace Game
