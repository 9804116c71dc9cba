#pragma once
// Game::CameraGameStateView — switches the virtual camera on its own object with the game state:
// on every GameStateChanged its priority becomes `activePriority` when the new state is
// `_gameState`, else `inActivePriority`. Nothing is set when enabled, only at the next change, so
// the authored priorities choose the camera until then. The live camera is the virtual camera of
// highest priority; of two with the same priority the one enabled later wins (VirtualCamera.h).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/GameState/GameState.h"

namespace engine {
class VirtualCamera;
}

namespace Game {

class CameraGameStateView : public engine::Behaviour {
 public:
  int activePriority = 1;
  int inActivePriority = 0;

  static void Describe(engine::Fields<CameraGameStateView> f);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnGameStateChanged(GameState current, GameState previous);

  GameState _gameState = GameState::Gameplay;
  engine::Ref<engine::VirtualCamera> _vcam;
};

}  // namespace Game
