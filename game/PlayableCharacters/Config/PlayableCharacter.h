#pragma once
// Game::PlayableCharacter — one hero the player can lead: a plain record edited inside the roster
// asset (PlayableCharactersConfig). Heroes are told apart by record identity, never by value:
// two heroes with equal fields are still two heroes.
//
//   {"ID": 2, "name": "Mira", "maxHealth": 80, "damage": 3, "defence": 1, "minChapter": 1,
//    "melee": false, "prefab": {"template": "HeroMiraModel"}, "portraitIcon": "PortraitMira",
//    "arrowPrefab": {"template": "ArrowMira"}}
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"

namespace engine {
class Sprite;
}

namespace Game {

struct PlayableCharacter {
  // Identifier of the hero in its unlock key ("playableCharacterUnlocked_" + ID); not its position.
  int ID = 0;
  // Display name, shown as stored (not a translation term).
  std::string name;
  // Base stats, under the player's permanent and run bonuses (PlayerStatsManager).
  int maxHealth = 100;
  int damage = 1;
  int defence = 1;
  // First absolute level id at which the hero can be picked; 0 means from the start.
  int minChapter = 0;
  // Attacks with melee swings instead of arrows.
  bool melee = false;
  // The hero's model, and the projectile of a hero that does not fight in melee.
  engine::Ref<engine::GameObject> prefab;
  engine::Ref<engine::Sprite> portraitIcon;
  engine::Ref<engine::GameObject> arrowPrefab;

  static void Describe(engine::Fields<PlayableCharacter> f);
};

}  // namespace Game
