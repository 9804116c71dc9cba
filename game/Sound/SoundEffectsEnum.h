#pragma once
// Game::SoundEffectsEnum — the one-shot sound effects of the game, each played by
// SoundManager::PlaySound when its moment comes (see SoundConfig for their clips).
#include "engine/data/EnumNames.h"

namespace Game {

enum class SoundEffectsEnum {
  Win = 0,               // a level or an arena wave is won
  Fail = 1,              // a level or an arena wave is lost
  ButtonClick = 2,       // a button carrying ButtonClickSound is clicked
  CollectCoin = 3,       // a coin reward is collected
  CharacterKilled = 4,   // a fighter's health is 0 after a change
  CharacterDamaged = 5,  // a fighter's health is set lower than it was
  ArrowShoot = 6,        // the hero shoots an arrow
  HeroUpgrade = 7,       // the hero levels up, or an evolution upgrade is bought
  GemLink = 8,           // a gem joins the dragged link
  GemLinkFinished = 9,   // the dragged link is released
  NextDayButton = 10,    // the next-day button is pressed
  GemHitPlayer = 11,     // a scored gem's flying icon reaches the hero
  CombatStart = 12,      // the start-combat button is pressed
};

}  // namespace Game

ENGINE_ENUM(Game::SoundEffectsEnum, Win, Fail, ButtonClick, CollectCoin, CharacterKilled, CharacterDamaged, ArrowShoot,
            HeroUpgrade, GemLink, GemLinkFinished, NextDayButton, GemHitPlayer, CombatStart);
