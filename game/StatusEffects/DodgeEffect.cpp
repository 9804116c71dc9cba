/*
 * Registers the component and ties its single counter to its data name.
 */
#include "game/StatusEffects/DodgeEffect.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::DodgeEffect);

namespace Game {

void DodgeEffect::Describe(engine::Fields<DodgeEffect> f) { f.Add("dodgesLeft", &DodgeEffect::dodgesLeft); }

}  // namespace Game
