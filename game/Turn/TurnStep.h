#pragma once
// Game::TurnStep — the steps of a fight's turn, a ring from TurnStart to FinishCombatCheck (the
// step after FinishCombatCheck is TurnStart). None means no turn is running; it is set silently
// on a reset and never announced.
#include "engine/data/EnumNames.h"

namespace Game {

enum class TurnStep {
  None = 0,
  TurnStart = 1,
  PlayerInput = 2,
  ScoreCalculation = 3,
  GemsRefill = 4,
  PlayerAttack = 5,
  EnemyAttack = 6,
  PostAttacksSpecialEffect = 7,
  FinishLevelCheck = 8,
  FinishCombatCheck = 9,
};

// The ring's last step: the step after it is TurnStart.
inline constexpr TurnStep kLastTurnStep = TurnStep::FinishCombatCheck;

}  // namespace Game

ENGINE_ENUM(Game::TurnStep, None, TurnStart, PlayerInput, ScoreCalculation, GemsRefill, PlayerAttack, EnemyAttack,
            PostAttacksSpecialEffect, FinishLevelCheck, FinishCombatCheck);
