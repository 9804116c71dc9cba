/*
 * Destroys the whole game object, not just this component.
 */
#include "game/Utils/DestroyOnAwake.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::DestroyOnAwake);

namespace Game {

void DestroyOnAwake::Awake() { engine::Object::Destroy(gameObject()); }

}  // namespace Game
