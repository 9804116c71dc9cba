// Registration of the config editor's assets.
#include "engine/data/TypeRegistry.h"
#include "game/ConfigEditor/ConfigEditList.h"
#include "game/ConfigEditor/TestConfig.h"

ENGINE_REGISTER(Game::ConfigEditList);
ENGINE_REGISTER(Game::TestConfig);
