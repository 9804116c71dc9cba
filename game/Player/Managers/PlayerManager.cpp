/*
 * Looks up the Player on each change to Gameplay, keeps it for GetPlayer and passes it to
 * listeners.
 */
#include "game/Player/Managers/PlayerManager.h"

#include "engine/core/Find.h"
#include "engine/data/TypeRegistry.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Player/Player.h"

ENGINE_REGISTER(Game::PlayerManager);

namespace Game {

void PlayerManager::OnAwake() {
  ListenWhileEnabled(GameStateManager::GameStateChanged, &PlayerManager::OnGameStateChanged);
}

void PlayerManager::OnGameStateChanged(GameState newState, GameState) {
  if (newState != GameState::Gameplay) return;
  _player = engine::FindFirstObjectByType<Player>();
  // Stored before raising, so a listener calling GetPlayer() gets this same hero; the reference
  // may be empty.
  NewPlayerSpawned.Raise(_player);
}

}  // namespace Game
