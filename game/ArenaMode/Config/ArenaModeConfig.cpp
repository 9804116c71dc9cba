/*
 * Registers the arena asset type and binds its single "arena" field for loading.
 */
#include "game/ArenaMode/Config/ArenaModeConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::ArenaModeConfig);

namespace Game {

void ArenaModeConfig::Describe(engine::Fields<ArenaModeConfig> f) { f.Add("arena", &ArenaModeConfig::arena); }

}  // namespace Game
