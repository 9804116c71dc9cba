/*
 * Subscribes to the Button on its own object and forwards each click to SoundManager as
 * ButtonClick, leaving the sound setting and the clip lookup to PlaySound.
 */
#include "game/Sound/Views/ButtonClickSound.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/Sound/Managers/SoundManager.h"

ENGINE_REGISTER(Game::ButtonClickSound);

namespace Game {

void ButtonClickSound::Awake() {
  _button = GetComponent<engine::Button>();
  _clicked = _button->onClick.Subscribe(this, &ButtonClickSound::OnClick);
}

void ButtonClickSound::OnClick() { SoundManager::instance->PlaySound(SoundEffectsEnum::ButtonClick); }

}  // namespace Game
