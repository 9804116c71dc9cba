/*
 * Maps a hero record's fields to the keys used in the roster data. The strings are the data
 * format: renaming one means changing the stored records too, while a C++ field can be renamed
 * freely.
 */
#include "game/PlayableCharacters/Config/PlayableCharacter.h"

#include "engine/render/Sprite.h"

namespace Game {

void PlayableCharacter::Describe(engine::Fields<PlayableCharacter> f) {
  f.Add("ID", &PlayableCharacter::ID);
  f.Add("name", &PlayableCharacter::name);
  f.Add("maxHealth", &PlayableCharacter::maxHealth);
  f.Add("damage", &PlayableCharacter::damage);
  f.Add("defence", &PlayableCharacter::defence);
  f.Add("minChapter", &PlayableCharacter::minChapter);
  f.Add("melee", &PlayableCharacter::melee);
  f.Add("prefab", &PlayableCharacter::prefab);
  f.Add("portraitIcon", &PlayableCharacter::portraitIcon);
  f.Add("arrowPrefab", &PlayableCharacter::arrowPrefab);
}

}  // namespace Game
