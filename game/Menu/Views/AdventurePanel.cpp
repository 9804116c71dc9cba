/*
 * Registers the adventure panel type; showing and hiding come from BasePanel.
 */
#include "game/Menu/Views/AdventurePanel.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::AdventurePanel);
