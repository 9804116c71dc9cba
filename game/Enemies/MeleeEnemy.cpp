#include "game/Enemies/MeleeEnemy.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::MeleeEnemy);

namespace Game {

engine::Routine MeleeEnemy::Attack(engine::Ref<Player>) { co_return; }

}  // namespace Game
