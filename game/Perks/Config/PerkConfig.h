#pragma once
// Game::PerkConfig — one perk: a plain record inside PerksConfig. Owned and offered perks are
// these very records, told apart by identity; a perk's position in PerksConfig::allPerks is its
// identity in the save.
//
//   {"id": 4, "name": "perk_sharp_name", "description": "perk_sharp_desc", "effectType": "ATK",
//    "value": 0.2, "icon": "PerkIconSword"}
#include <string>

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/Perks/PerkEffectType.h"

namespace engine {
class Sprite;
}

namespace Game {

struct PerkConfig {
  int id = 0;               // kept with the record; no code reads it
  std::string name;         // translation term of the title
  std::string description;  // translation term of the description
  PerkEffectType effectType = PerkEffectType::ATK;
  float value = 0;  // the amount (see PerkEffectType); owned perks of one type add up
  engine::Ref<engine::Sprite> icon;

  static void Describe(engine::Fields<PerkConfig> f);
};

}  // namespace Game
