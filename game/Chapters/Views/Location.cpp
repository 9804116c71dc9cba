/*
 * Binds the stop distance to a data field, so each template can set it.
 */
#include "game/Chapters/Views/Location.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::Location);

namespace Game {

void Location::Describe(engine::Fields<Location> f) { f.Add("playerStopDistance", &Location::playerStopDistance); }

}  // namespace Game
