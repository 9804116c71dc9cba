/*
 * Registers the wave list asset and maps its single data field, "waves".
 */
#include "game/Levels/Config/WavesConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::WavesConfig);

namespace Game {

void WavesConfig::Describe(engine::Fields<WavesConfig> f) { f.Add("waves", &WavesConfig::waves); }

}  // namespace Game
