#pragma once
// Game::PlayerManager — finds the hero each time gameplay starts and announces it; every other
// part of the game reaches the hero through GetPlayer() or NewPlayerSpawned.
//
// While enabled it listens to GameStateManager::GameStateChanged. On every change to Gameplay
// (also a second one, with the same hero): the hero becomes the first live Player on an active
// object of the loaded scenes (none when there is none), then NewPlayerSpawned(hero) is raised.
// Other states leave the hero as it is. The handle reads as empty once the hero's object is
// destroyed (a level unloaded) until the next Gameplay start; reaching through it then throws
// engine::MissingReference.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/GameState/GameState.h"
#include "game/Utils/Singleton.h"

namespace Game {

class Player;

class PlayerManager : public Singleton<PlayerManager> {
 public:
  static inline engine::Event<engine::Ref<Player>> NewPlayerSpawned;

  engine::Ref<Player> GetPlayer() const { return _player; }

 protected:
  void OnAwake() override;

 private:
  void OnGameStateChanged(GameState newState, GameState previousState);

  engine::Ref<Player> _player;
};

}  // namespace Game
