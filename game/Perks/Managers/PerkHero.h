#pragma once
// Game::PerkHero — what the event-driven perk controllers do to the hero.
//
// - PerkHero(): the hero PlayerManager found for this gameplay, or null when there is none (no
//   manager, no gameplay yet, or the hero's object is gone): controllers then do nothing.
// - HealHeroByPerk(type): n = round(sum(type) x the hero's max health) in single precision; when n
//   is not 0 the hero's health becomes current + n through the clamping setter.
#include "game/Perks/PerkEffectType.h"

namespace Game {

class Player;

Player* PerkHero();
void HealHeroByPerk(PerkEffectType type);

}  // namespace Game
