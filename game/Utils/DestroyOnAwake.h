#pragma once
// Game::DestroyOnAwake — destroys its own object in its creation step (at the end of that frame).
#include "engine/core/Component.h"

namespace Game {

class DestroyOnAwake : public engine::Behaviour {
 protected:
  void Awake() override;
};

}  // namespace Game
