/*
 * Exposes the hero roster as a data asset and turns a hero record back into its position.
 */
#include "game/PlayableCharacters/Config/PlayableCharactersConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::PlayableCharactersConfig);

namespace Game {

int PlayableCharactersConfig::IndexOf(const PlayableCharacter& character) const {
  for (size_t i = 0; i < allCharacters.size(); ++i) {
    // Compares addresses, so a copy of a hero yields -1 even with equal fields.
    if (&allCharacters[i] == &character) return static_cast<int>(i);
  }
  return -1;
}

void PlayableCharactersConfig::Describe(engine::Fields<PlayableCharactersConfig> f) {
  f.Add("allCharacters", &PlayableCharactersConfig::allCharacters);
}

}  // namespace Game
