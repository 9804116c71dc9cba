/*
 * Queues newly available heroes and walks the player through them one claim at a time. Each enable
 * rebuilds the queue from the roster and the saved keys; ShowFirst draws its front entry, and the
 * button's click runs Claim, which removes that entry and shows the next. Saved keys carry the
 * progress between enables, while the queue itself is only in memory.
 */
#include "game/PlayableCharacters/Views/PlayableCharacterUnlockScreen.h"

#include <string>

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/PlayableCharacters/Config/PlayableCharacter.h"
#include "game/PlayableCharacters/Config/PlayableCharactersConfig.h"
#include "game/PlayableCharacters/Managers/PlayableCharactersManager.h"
#include "game/PlayableCharacters/Views/PlayableCharactersPanel.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"
#include "game/Utils/MirovanExtensionMethods.h"

ENGINE_REGISTER(Game::PlayableCharacterUnlockScreen);

namespace Game {
namespace {

std::string UnlockedKey(const PlayableCharacter& hero) { return SaveKeys::PlayableCharacterUnlockedKey(hero.ID); }

}  // namespace

void PlayableCharacterUnlockScreen::Describe(engine::Fields<PlayableCharacterUnlockScreen> f) {
  f.Add("_portraitIcon", &PlayableCharacterUnlockScreen::_portraitIcon);
}

void PlayableCharacterUnlockScreen::Awake() {
  _button = GetComponentInChildren<engine::Button>();
  _canvasGroup = GetComponent<engine::CanvasGroup>();
  _claimClicked = _button->onClick.Subscribe(this, &PlayableCharacterUnlockScreen::Claim);
}

void PlayableCharacterUnlockScreen::OnEnable() {
  // Hiding comes before Check because ShowFirst returns without touching the overlay when the
  // queue is empty.
  MirovanExtensionMethods::SetActive(*_canvasGroup, false);
  Check();
}

void PlayableCharacterUnlockScreen::Check() {
  _unlockedCharacters.clear();
  for (const PlayableCharacter& hero : PlayableCharactersManager::instance->config->allCharacters) {
    // A hero with minChapter 0 is never presented, even with no key saved.
    if (hero.minChapter > 0 && !DataManager::GetBool(UnlockedKey(hero), false) && IsCharacterAvailable(hero)) {
      // The queue points into the config's allCharacters, so these entries hold only while that
      // vector is neither resized nor destroyed.
      _unlockedCharacters.push_back(&hero);
    }
  }
  ShowFirst();
}

void PlayableCharacterUnlockScreen::ShowFirst() {
  if (_unlockedCharacters.empty()) return;
  _portraitIcon->sprite = _unlockedCharacters.front()->portraitIcon;
  MirovanExtensionMethods::SetActive(*_canvasGroup, true);
}

void PlayableCharacterUnlockScreen::Claim() {
  if (_unlockedCharacters.empty()) return;
  // This refers to the roster's hero, not to the queue slot, so the erase below does not affect
  // it.
  const PlayableCharacter& hero = *_unlockedCharacters.front();
  PlayableCharactersManager::instance->SetCurrentCharacter(hero);
  // The key keeps Check from listing this hero again; heroes still queued have none and return on
  // the next enable.
  DataManager::SetBool(UnlockedKey(hero), true);
  _unlockedCharacters.erase(_unlockedCharacters.begin());
  if (_unlockedCharacters.empty())
    MirovanExtensionMethods::SetActive(*_canvasGroup, false);
  else
    ShowFirst();
}

}  // namespace Game
