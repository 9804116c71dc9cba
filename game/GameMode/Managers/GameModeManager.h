#pragma once
// Game::GameModeManager — holds whether the player is on the map (Story) or in a fight (Combat).
//
// - ChangeGameMode(m): stores m and raises GameModeChanged(m); then shows the AdventurePanel
//   (MenuManager::GetPanel) when m is Story and hides it otherwise, without hiding other panels.
//   No test for an unchanged mode. Without a menu manager (a world without UI) the panel step is
//   skipped silently; a menu without an adventure panel skips it with a warning.
// - While enabled it listens to GameStateManager::GameStateChanged: entering Gameplay sets Story,
//   unless the arena flag (ArenaModeManager::instance->IsArenaMode()) is on — the arena's load
//   sets Combat itself. The arena manager must exist whenever Gameplay is entered. The mode change
//   happens inside the state notification, so listeners that joined the state event after this
//   manager hear the Story change before they hear Gameplay.
#include "engine/core/Event.h"
#include "game/GameMode/GameMode.h"
#include "game/GameState/GameState.h"
#include "game/Utils/Singleton.h"

namespace Game {

class GameModeManager : public Singleton<GameModeManager> {
 public:
  static inline engine::Event<GameMode> GameModeChanged;

  void ChangeGameMode(GameMode newGameMode);
  GameMode currentGameMode() const { return _currentGameMode; }

 protected:
  void OnAwake() override;

 private:
  void OnGameStateChanged(GameState newState, GameState previousState);

  GameMode _currentGameMode = GameMode::Story;
};

}  // namespace Game
