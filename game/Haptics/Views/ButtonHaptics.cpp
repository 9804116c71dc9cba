/*
 * Ties a button's click event to the shared haptics manager, subscribing in Awake.
 */
#include "game/Haptics/Views/ButtonHaptics.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/Haptics/Config/HapticsConfig.h"
#include "game/Haptics/Managers/HapticsManager.h"

ENGINE_REGISTER(Game::ButtonHaptics);

namespace Game {

void ButtonHaptics::Awake() {
  _button = GetComponent<engine::Button>();
  _clicked = _button->onClick.Subscribe(this, &ButtonHaptics::OnClick);
}

void ButtonHaptics::OnClick() {
  // Looked up at click time, so the manager need not exist yet when the button awakes.
  HapticsManager& haptics = *HapticsManager::instance;
  haptics.PlayHaptics(haptics.hapticsConfig->buttonClickHaptic);
}

}  // namespace Game
