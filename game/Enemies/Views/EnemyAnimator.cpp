#include "game/Enemies/Views/EnemyAnimator.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::EnemyAnimator);

namespace Game {

void EnemyAnimator::Describe(engine::Fields<EnemyAnimator> f) { f.Add("view", &EnemyAnimator::view); }

}  // namespace Game
