/*
 * Registers its transform once, in Start; when no follower exists at that moment, it does not try
 * again.
 */
#include "game/Camera/Views/CameraTargetSubscriber.h"

#include "engine/data/TypeRegistry.h"
#include "game/Camera/Views/CameraTargetFollower.h"

ENGINE_REGISTER(Game::CameraTargetSubscriber);

namespace Game {

void CameraTargetSubscriber::Start() {
  if (CameraTargetFollower::instance) CameraTargetFollower::instance->SetCameraTarget(transform());
}

}  // namespace Game
