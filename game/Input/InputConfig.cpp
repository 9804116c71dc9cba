/*
 * Registers the InputConfig asset type; the header describes its fields.
 */
#include "game/Input/InputConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::InputConfig);
