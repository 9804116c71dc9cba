/*
 * Registers the manager type with the engine; its behaviour comes from Singleton.
 */
#include "game/Tutorial/Managers/TutorialManager.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::TutorialManager);
