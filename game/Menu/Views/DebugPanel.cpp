/*
 * Counts quick taps on a hidden button to toggle a developer overlay, and lets a close button hide
 * it. The count, the last tap's time and the overlay flag carry the state from one click to the
 * next.
 */
#include "game/Menu/Views/DebugPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Button.h"

ENGINE_REGISTER(Game::DebugPanel);

namespace Game {

void DebugPanel::Describe(engine::Fields<DebugPanel> f) {
  BasePanel::Describe(f);
  f.Add("_hiddenButton", &DebugPanel::_hiddenButton);
  f.Add("_closeButton", &DebugPanel::_closeButton);
  f.Add("_debugPanel", &DebugPanel::_debugPanel);
  f.Add("_tapInterval", &DebugPanel::_tapInterval);
}

void DebugPanel::Awake() {
  ListenWhileEnabled(_hiddenButton->onClick, &DebugPanel::OnHiddenButtonClicked);
  ListenWhileEnabled(_closeButton->onClick, &DebugPanel::OnCloseButtonClicked);
}

void DebugPanel::OnHiddenButtonClicked() {
  const float now = engine::Time::time();
  // With an interval of 0.5, taps at 10.0, 10.3 and 10.6 count 1, 2, 3 and toggle. The gap is
  // measured from the previous tap, so the three together may take longer than the interval.
  if (now - _lastTapTime < _tapInterval) {
    if (++_tapCount == 3) {
      _debugPanel->SetActive(!_isDebugPanelActive);
      _isDebugPanelActive = !_isDebugPanelActive;
      _tapCount = 0;
    }
  } else {
    _tapCount = 1;
  }
  _lastTapTime = now;
}

void DebugPanel::OnCloseButtonClicked() {
  // The flag must change together with the object, since the next triple tap toggles from the
  // flag.
  _debugPanel->SetActive(false);
  _isDebugPanelActive = false;
}

void DebugPanel::ResetTapCounter() {
  _tapCount = 0;
  _lastTapTime = 0;
}

}  // namespace Game
