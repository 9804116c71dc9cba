#pragma once
// Game::GameModeUI — shows its own overlay group only in one game mode.
//
// When enabled it takes the CanvasGroup of its own object, hides it and joins
// GameModeManager::GameModeChanged; on each mode change it shows the group exactly when the new
// mode is `gameMode`; it leaves when disabled. It does not apply the current mode when enabled:
// it stays hidden until the next mode change.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/GameMode/GameMode.h"

namespace engine {
class CanvasGroup;
}

namespace Game {

class GameModeUI : public engine::Behaviour {
 public:
  GameMode gameMode = GameMode::Story;

  static void Describe(engine::Fields<GameModeUI> f);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnGameModeChanged(GameMode mode);

  engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace Game
