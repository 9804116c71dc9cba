/*
 * Links the chapter map to combat: day changes decide whether the button shows, and a click hands
 * control to the game mode manager. Awake must have found the button first, because the enable,
 * day change and click handlers all dereference it without a check.
 */
#include "game/Chapters/Views/StartCombatButton.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Chapters/Config/DayEventConfig.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/Menu/Views/AdventurePanel.h"
#include "game/Menu/Views/ButtonAnimation.h"
#include "game/Player/Managers/PlayerManager.h"
#include "game/Player/Player.h"
#include "game/Sound/Managers/SoundManager.h"

ENGINE_REGISTER(Game::StartCombatButton);

namespace Game {

// The button and its animation are looked up in Awake, so only the base class has fields to
// register.
void StartCombatButton::Describe(engine::Fields<StartCombatButton> f) { MapButton::Describe(f); }

void StartCombatButton::Awake() {
  ListenWhileEnabled(ChapterManager::DayEventChanged, &StartCombatButton::OnDayEventChanged);
  _button = GetComponentInChildren<engine::Button>(true);
  _clicked = _button->onClick.Subscribe(this, &StartCombatButton::OnButtonClicked);
  _buttonAnimation = _button->GetComponent<ButtonAnimation>();
}

void StartCombatButton::OnEnable() {
  _canvasGroup = GetComponent<engine::CanvasGroup>();
  ApplyCurrentDay(*_button);
}

bool StartCombatButton::DayShowsButton(const DayEventConfig* event, bool resolved) const {
  return AwaitsFight(event, resolved);
}

void StartCombatButton::OnDayEventChanged(DayEventConfig* eventConfig) {
  // The && keeps a null event from being dereferenced; DayShowsButton then receives null with
  // false.
  Show(DayShowsButton(eventConfig, eventConfig && eventConfig->wasResolvedBefore));
  Lock(*_button);
  _buttonAnimation->OnButtonClick();
}

void StartCombatButton::OnButtonClicked() {
  // The instance is tested before GetPlayer is called on it, and the check precedes every change,
  // so returning here leaves mode, panel and sound alone.
  if (!PlayerManager::instance || !PlayerManager::instance->GetPlayer()) {
    // Every turn step acts on the hero: without one the fight could only stall.
    engine::Log::Error(
        "StartCombatButton on '{}': there is no hero to fight with (no PlayerManager or no player "
        "spawned); the fight does not start",
        name());
    return;
  }
  GameModeManager::instance->ChangeGameMode(GameMode::Combat);
  // The panel is optional: if none is found, combat has still begun and the sound still plays.
  if (AdventurePanel* panel = MenuManager::GetPanel<AdventurePanel>()) panel->SetEnabled(false, false);
  SoundManager::instance->PlaySound(SoundEffectsEnum::CombatStart);
}

}  // namespace Game
