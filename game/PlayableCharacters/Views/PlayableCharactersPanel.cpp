/*
 * Pairs pick buttons with roster heroes by index and redraws the whole tab from current state.
 * Start wires the clicks and the change event; a click only asks the roster manager to select, and
 * the resulting announcement leads back to Refresh. Refresh reads the level, the selection and the
 * permanent bonuses anew each time, so no copy of them is kept here. The availability rule defined
 * here is also used by the unlock screen.
 */
#include "game/PlayableCharacters/Views/PlayableCharactersPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/PlayableCharacters/Config/PlayableCharacter.h"
#include "game/PlayableCharacters/Config/PlayableCharactersConfig.h"
#include "game/PlayableCharacters/Managers/PlayableCharactersManager.h"
#include "game/Player/Managers/PlayerStatsManager.h"

ENGINE_REGISTER(Game::PlayableCharacterPickButton);
ENGINE_REGISTER(Game::PickedCharacterView);
ENGINE_REGISTER(Game::PlayableCharactersPanel);

namespace Game {

void PlayableCharacterPickButton::Describe(engine::Fields<PlayableCharacterPickButton> f) {
  f.Add("button", &PlayableCharacterPickButton::button);
  f.Add("portraitIcon", &PlayableCharacterPickButton::portraitIcon);
  f.Add("activeGroup", &PlayableCharacterPickButton::activeGroup);
  f.Add("inactiveGroup", &PlayableCharacterPickButton::inactiveGroup);
  f.Add("lockedGroup", &PlayableCharacterPickButton::lockedGroup);
}

void PickedCharacterView::Describe(engine::Fields<PickedCharacterView> f) {
  f.Add("characterName", &PickedCharacterView::characterName);
  f.Add("maxHealthLabel", &PickedCharacterView::maxHealthLabel);
  f.Add("damageLabel", &PickedCharacterView::damageLabel);
  f.Add("defenceLabel", &PickedCharacterView::defenceLabel);
}

bool IsCharacterAvailable(const PlayableCharacter& hero) {
  // The bound is inclusive: with minChapter 3, level 2 gives false and level 3 gives true.
  return LevelManager::instance->GetAbsoluteLevelID() >= hero.minChapter;
}

void PlayableCharactersPanel::Describe(engine::Fields<PlayableCharactersPanel> f) {
  BasePanel::Describe(f);
  f.Add("_buttons", &PlayableCharactersPanel::_buttons);
  f.Add("_pickedView", &PlayableCharactersPanel::_pickedView);
}

namespace {

// Returns the config's own vector, not a copy; it needs the roster manager and its config to
// exist.
const std::vector<PlayableCharacter>& Roster() { return PlayableCharactersManager::instance->config->allCharacters; }

}  // namespace

void PlayableCharactersPanel::Start() {
  const auto& heroes = Roster();
  if (heroes.size() != _buttons.size()) {
    engine::Log::Warning("PlayableCharactersPanel: {} buttons for {} heroes; only the first {} are paired",
                         _buttons.size(), heroes.size(), std::min(heroes.size(), _buttons.size()));
  }
  // With 5 heroes and 3 buttons the count is 3: heroes 3 and 4 get no button. With more buttons
  // than heroes, the spare buttons are left untouched here and in Refresh.
  const size_t count = std::min(heroes.size(), _buttons.size());
  for (size_t i = 0; i < count; ++i) {
    PlayableCharacterPickButton& pick = *_buttons[i];
    pick.portraitIcon->sprite = heroes[i].portraitIcon;
    // Captured by value, so each click handler keeps its own index after the loop has moved on.
    // The index doubles as the hero id passed to SetCurrentCharacter, so button order must match
    // roster order.
    const int id = static_cast<int>(i);
    _subscriptions.push_back(pick.button->onClick.Subscribe([this, id] { OnButonClicked(id); }, this));
  }
  Refresh();
  _subscriptions.push_back(PlayableCharactersManager::PlayableCharacterChanged.Subscribe(
      this, &PlayableCharactersPanel::OnCharacterChanged));
  _initialized = true;
}

void PlayableCharactersPanel::OnEnable() {
  // Until Start has finished, an enable does nothing, since Start does the first Refresh itself.
  if (_initialized) Refresh();
}

// No redraw here: the looks change when the manager announces the new hero and OnCharacterChanged
// runs.
void PlayableCharactersPanel::OnButonClicked(int id) { PlayableCharactersManager::instance->SetCurrentCharacter(id); }

void PlayableCharactersPanel::Refresh() {
  const auto& heroes = Roster();
  const size_t count = std::min(heroes.size(), _buttons.size());
  for (size_t i = 0; i < count; ++i) {
    PlayableCharacterPickButton& pick = *_buttons[i];
    const bool available = IsCharacterAvailable(heroes[i]);
    // The active look is cleared on every paired button and set again after the loop for one at
    // most, so the previously selected button loses it without being remembered.
    pick.activeGroup->SetActive(false);
    pick.inactiveGroup->SetActive(available);
    pick.lockedGroup->SetActive(!available);
    pick.button->interactable = available;
  }
  const int selected = PlayableCharactersManager::instance->CurrentCharacterID();
  // Skips a negative id and a hero past the paired buttons: with a count of 3, id 4 lights no
  // button, yet its name and stats are still written below.
  if (selected >= 0 && static_cast<size_t>(selected) < count) _buttons[selected]->activeGroup->SetActive(true);
  const PlayableCharacter* hero = PlayableCharactersManager::instance->CurrentCharacter();
  // Without a hero or a picked view the labels keep their last text; the buttons are already up to
  // date.
  if (!hero || !_pickedView) return;
  const PlayerStatsManager& stats = *PlayerStatsManager::instance;
  PickedCharacterView& view = *_pickedView;
  view.characterName->text = hero->name;
  // A base of 100 with a permanent bonus of 20 shows 120, whatever the run bonus is.
  view.maxHealthLabel->text = std::to_string(hero->maxHealth + stats.maxHealthPermanentBonus());
  view.damageLabel->text = std::to_string(hero->damage + stats.damagePermanentBonus());
  view.defenceLabel->text = std::to_string(hero->defence + stats.defencePermanentBonus());
}

}  // namespace Game
