/*
 * Picks one virtual camera per step and writes its position and orthographic size to the main
 * camera. Register and Unregister keep the candidates, Choose ranks them, and Step compares the
 * winner with live_ to notice a change and start a blend, whose progress it carries from step to
 * step.
 */
#include "engine/render/CameraDirector.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

void CameraDirector::Register(VirtualCamera* camera) {
  std::erase_if(cameras_, [&](const Ref<VirtualCamera>& r) { return !r || r.get() == camera; });
  // A fresh stamp on each registration lets the latest camera win a priority tie in Choose.
  camera->activationStamp_ = nextStamp_++;
  cameras_.emplace_back(camera);
}

void CameraDirector::Unregister(VirtualCamera* camera) {
  std::erase_if(cameras_, [&](const Ref<VirtualCamera>& r) { return !r || r.get() == camera; });
}

VirtualCamera* CameraDirector::Choose() const {
  VirtualCamera* best = nullptr;
  for (auto& ref : cameras_) {
    VirtualCamera* v = ref.get();
    if (!v || !v->isActiveAndEnabled()) continue;
    if (!best || v->priority > best->priority ||
        (v->priority == best->priority && v->activationStamp() > best->activationStamp())) {
      best = v;
    }
  }
  return best;
}

void CameraDirector::Step(Camera* main, float dt) {
  VirtualCamera* best = Choose();
  bool hadLive = hadLive_;
  hadLive_ = best != nullptr;
  if (!best) {
    live_.Reset();
    blendDuration_ = 0;
    return;
  }
  if (best != live_.get()) {
    live_ = best;
    blendElapsed_ = 0;
    blendDuration_ = 0;
    // Without a live camera in the step before, the view cuts. Blending from the main camera's
    // present position keeps a change in mid-blend free of jumps.
    if (hadLive && main && best->blendTime > 0) {
      blendFrom_ = main->transform()->position();
      blendFromSize_ = main->orthographicSize;
      blendDuration_ = best->blendTime;
    }
  } else if (blending()) {
    blendElapsed_ += dt;
  }
  if (!main) return;

  Vector3 target = best->TargetPosition();
  float size = best->orthographicSize;
  if (blending()) {
    float t = std::clamp(blendElapsed_ / blendDuration_, 0.0f, 1.0f);
    // Smoothstep eases both ends: t = 0.25 gives 0.0625 * 2.5, about 0.16.
    float e = t * t * (3 - 2 * t);
    target = Vector3::Lerp(blendFrom_, target, e);
    size = blendFromSize_ + (size - blendFromSize_) * e;
  }
  Transform* tr = main->transform();
  // The main camera keeps its own z; only x and y follow the target.
  tr->SetPosition({target.x, target.y, tr->position().z});
  main->orthographicSize = size;
}

}  // namespace engine
