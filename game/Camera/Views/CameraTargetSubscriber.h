#pragma once
// Game::CameraTargetSubscriber — makes its own object the camera's target: at its first frame it
// registers its transform with CameraTargetFollower (when one exists).
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace Game {

class CameraTargetSubscriber : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<CameraTargetSubscriber>) {}

 protected:
  void Start() override;
};

}  // namespace Game
