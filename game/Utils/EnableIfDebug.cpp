/*
 * Switches its whole object off without testing any condition.
 */
#include "game/Utils/EnableIfDebug.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::EnableIfDebug);

namespace Game {

void EnableIfDebug::Awake() { gameObject()->SetActive(false); }

}  // namespace Game
