/*
 * Restores the saved hero at creation and handles later changes of selection. The index overload
 * checks its range and passes on to the record overload, the one place that stores the pointer,
 * saves the position and raises the event. The selection points into the config's array, so that
 * array must stay in place.
 */
#include "game/PlayableCharacters/Managers/PlayableCharactersManager.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "game/PlayableCharacters/Config/PlayableCharactersConfig.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"

ENGINE_REGISTER(Game::PlayableCharactersManager);

namespace Game {

void PlayableCharactersManager::Describe(engine::Fields<PlayableCharactersManager> f) {
  Singleton::Describe(f);
  f.Add("config", &PlayableCharactersManager::config);
}

void PlayableCharactersManager::OnAwake() {
  const auto& all = config->allCharacters;
  // Returns before Ready is set, and before index 0, the fallback below, could be read from an
  // empty array.
  if (all.empty()) {
    engine::Log::Error("PlayableCharactersManager: the roster '{}' has no heroes; no hero is selected", config->name());
    return;
  }
  int id = DataManager::GetInt(SaveKeys::playableCharacterID, 0);
  if (id < 0 || id >= static_cast<int>(all.size())) {
    engine::Log::Warning(
        "PlayableCharactersManager: saved hero index {} is outside the roster '{}' of {} heroes; "
        "selecting the first hero",
        id, config->name(), all.size());
    id = 0;
  }
  // Goes through the normal setter, so a corrected index is also saved: with 4 heroes, a stored 7
  // becomes 0 and 0 is written back.
  SetCurrentCharacter(all[static_cast<size_t>(id)]);
  SetStatus(Status::Ready);
}

int PlayableCharactersManager::CurrentCharacterID() const {
  return _currentCharacter ? config->IndexOf(*_currentCharacter) : -1;
}

void PlayableCharactersManager::SetCurrentCharacter(const PlayableCharacter& character) {
  // A copied record gives -1 and is refused, which keeps pointers to records outside the roster
  // from being stored.
  const int index = config->IndexOf(character);
  if (index < 0) {
    engine::Log::Error(
        "PlayableCharactersManager.SetCurrentCharacter: hero '{}' is not in the roster '{}'; "
        "the selection is unchanged",
        character.name, config->name());
    return;
  }
  // Set and saved before the event, so a listener that asks the manager for the current hero
  // already gets the new one.
  _currentCharacter = &character;
  DataManager::SetInt(SaveKeys::playableCharacterID, index);
  PlayableCharacterChanged.Raise(character);
}

void PlayableCharactersManager::SetCurrentCharacter(int id) {
  const auto& all = config->allCharacters;
  if (id < 0 || id >= static_cast<int>(all.size())) {
    engine::Log::Error(
        "PlayableCharactersManager.SetCurrentCharacter: hero index {} is outside the roster '{}' of {} "
        "heroes; the selection is unchanged",
        id, config->name(), all.size());
    return;
  }
  SetCurrentCharacter(all[static_cast<size_t>(id)]);
}

}  // namespace Game
