#include "game/Enemies/RangedEnemy.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::RangedEnemy);

namespace Game {

engine::Routine RangedEnemy::Attack(engine::Ref<Player>) { co_return; }

}  // namespace Game
