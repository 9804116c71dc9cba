#include "game/Player/Views/PlayerAnimator.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::PlayerAnimator);

namespace Game {

void PlayerAnimator::Describe(engine::Fields<PlayerAnimator> f) {
  f.Add("view", &PlayerAnimator::view);
  f.Add("shieldDefence", &PlayerAnimator::shieldDefence);
}

}  // namespace Game
