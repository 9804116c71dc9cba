#pragma once
// Game::PlayableCharactersConfig — the roster: every hero the player can lead.
//
//   {"type": "PlayableCharactersConfig", "name": "PlayableCharactersConfig", "allCharacters": [{...}, ...]}
//
// The array order is the roster's display order, and a hero's position in it is its saved
// selection id ("playableCharacterID"). The records are read in place: callers keep pointers to
// them, so the array is never resized at run time.
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/Fields.h"
#include "game/PlayableCharacters/Config/PlayableCharacter.h"

namespace Game {

class PlayableCharactersConfig : public engine::Asset {
 public:
  std::vector<PlayableCharacter> allCharacters;

  // The position of this very record in allCharacters (first match by identity), -1 when it is
  // not one of them.
  int IndexOf(const PlayableCharacter& character) const;

  static void Describe(engine::Fields<PlayableCharactersConfig> f);
};

}  // namespace Game
