// Registers the input module's components for content. The input module stands on the core
// alone, so its types are registered here, in a module that links the data module.
#include "engine/data/TypeRegistry.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/CircleCollider2D.h"

ENGINE_REGISTER(engine::CircleCollider2D);
ENGINE_REGISTER(engine::BoxCollider2D);
