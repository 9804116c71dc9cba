#pragma once
// Game::EnableIfDebug — deactivates its own object in its creation step, so an object that
// carries it never shows in the game.
#include "engine/core/Component.h"

namespace Game {

class EnableIfDebug : public engine::Behaviour {
 protected:
  void Awake() override;
};

}  // namespace Game
