/*
 * Overwrites the world rotation in LateUpdate, when the frame's Update calls can no longer turn a
 * parent afterwards.
 */
#include "game/UI/Views/WorldSpaceUIFaceFront.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::WorldSpaceUIFaceFront);

namespace Game {

void WorldSpaceUIFaceFront::LateUpdate() { transform()->SetRotation(engine::Quaternion::identity()); }

}  // namespace Game
