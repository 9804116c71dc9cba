#pragma once
// A scripted player for the arena of the shipped game: a wave started from the main menu's arena
// tab, and its turns played with attack links.
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "tests/e2e/FightPlayer.h"
#include "tests/e2e/Taps.h"

namespace e2e {

// An arena fight asks for a link on a full board with its enemies standing.
inline bool InArenaFight() {
  return Game::ArenaModeManager::instance->IsArenaMode() && At(Game::TurnStep::PlayerInput) && BoardFull() &&
         !Game::EnemiesManager::instance->enemies.empty();
}
inline bool ArenaFightOver() {
  return Game::GameStateManager::instance->currentGameState() != Game::GameState::Gameplay;
}

// The arena tab opened from the main menu and the previewed wave started, up to its first link.
inline ::testing::AssertionResult StartArenaWave(engine::testing::Harness& h) {
  if (auto tab = TapButton(h, "ArenaTab"); !tab) return tab;
  if (auto start = TapButton(h, "ArenaStartButton"); !start) return start;
  if (!h.RunUntil(InArenaFight, 600))
    return ::testing::AssertionFailure() << "the arena fight never began\n" << h.LogText();
  return ::testing::AssertionSuccess();
}

// One turn: the longest attack link found, dragged and released, and the turn played out.
inline ::testing::AssertionResult PlayArenaTurn(engine::testing::Harness& h) {
  Path link = FindLink(6, IsAttack);
  if (link.empty()) link = FindLink(6);
  if (link.empty()) return ::testing::AssertionFailure() << "no link on the board";
  DragAlong(h, link);
  Release(link);
  h.Step();
  if (!h.RunUntil([] { return ArenaFightOver() || (At(Game::TurnStep::PlayerInput) && BoardFull()); }, 60 * 60)) {
    return ::testing::AssertionFailure() << "the turn never ended\n" << h.LogText();
  }
  return ::testing::AssertionSuccess();
}

// Attack turns until the wave is over (at most `maxTurns`).
inline ::testing::AssertionResult PlayArenaWave(engine::testing::Harness& h, int maxTurns = 40) {
  for (int turn = 0; turn < maxTurns && !ArenaFightOver(); ++turn) {
    if (auto played = PlayArenaTurn(h); !played) return played;
  }
  if (!ArenaFightOver()) return ::testing::AssertionFailure() << "the wave lasted beyond " << maxTurns << " turns";
  return ::testing::AssertionSuccess();
}

}  // namespace e2e
