#pragma once
// Game::PlayableCharactersManager — holds the selected hero, stores the choice and announces
// every change. Everything that depends on the hero reads the selected record through it.
//
// - SetCurrentCharacter(character): CurrentCharacter becomes that record, its position in
//   config->allCharacters is saved under "playableCharacterID", then PlayableCharacterChanged is
//   raised with it. Always saves and raises, also when the hero is already selected. A record
//   that is not one of the roster's is refused with an error line (nothing changes).
// - SetCurrentCharacter(id): the same with the record at position `id`; an id outside the roster
//   is refused with an error line.
// - CurrentCharacterID(): the position of CurrentCharacter in the roster (identity, first match),
//   -1 when none is selected.
//
// Creation step: reads "playableCharacterID" (default 0) and selects the hero at that position
// (so the key is written back and whoever already listens hears the change), then becomes Ready.
// A saved position outside the roster is not used: it is logged and the first hero is selected.
// An empty roster is logged as an error and leaves no hero selected; CurrentCharacter() is then
// null (and the stat getters fail with engine::MissingReference). A missing config fails the
// creation step with engine::MissingReference.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/PlayableCharacters/Config/PlayableCharacter.h"
#include "game/Utils/Singleton.h"

namespace Game {

class PlayableCharactersConfig;

class PlayableCharactersManager : public Singleton<PlayableCharactersManager> {
 public:
  static inline engine::Event<const PlayableCharacter&> PlayableCharacterChanged;

  engine::Ref<PlayableCharactersConfig> config;

  // The selected hero; null only while no hero could be selected (see above).
  const PlayableCharacter* CurrentCharacter() const { return _currentCharacter; }
  int CurrentCharacterID() const;

  void SetCurrentCharacter(const PlayableCharacter& character);
  void SetCurrentCharacter(int id);

  static void Describe(engine::Fields<PlayableCharactersManager> f);

 protected:
  void OnAwake() override;

 private:
  const PlayableCharacter* _currentCharacter = nullptr;
};

}  // namespace Game
