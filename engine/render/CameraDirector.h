#pragma once
// engine::CameraDirector — picks the live virtual camera every frame and moves the main camera
// to it, blending on a change (see VirtualCamera.h for the rules). Owned by the render system,
// which steps it first in the render phase.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {

class Camera;
class VirtualCamera;

class CameraDirector {
 public:
  void Register(VirtualCamera* camera);
  void Unregister(VirtualCamera* camera);

  // Chooses the live camera and drives `main` (when not null) by `deltaSeconds`.
  void Step(Camera* main, float deltaSeconds);

  VirtualCamera* live() const { return live_.get(); }
  // True while a blend between two virtual cameras runs.
  bool blending() const { return blendDuration_ > 0 && blendElapsed_ < blendDuration_; }

  // The highest-priority enabled camera by the tie rule, or null.
  VirtualCamera* Choose() const;

 private:
  std::vector<Ref<VirtualCamera>> cameras_;
  Ref<VirtualCamera> live_;
  Vector3 blendFrom_;
  float blendFromSize_ = 0;
  float blendElapsed_ = 0, blendDuration_ = 0;
  bool hadLive_ = false;  // a camera was live in the last step: a change blends
  unsigned long long nextStamp_ = 1;
  friend class VirtualCamera;
};

}  // namespace engine
