#pragma once
// engine::VirtualCamera — a placement the main camera can take: the object's position (or its
// `follow` target's, when set) and an orthographic size. The camera director gives the main
// camera to the live virtual camera: the enabled, active one with the highest `priority`; among
// equal priorities the one enabled most recently. When the live camera changes, the main camera
// blends from where it is to the new one over the new camera's `blendTime` (smooth in and out;
// 0 cuts). The first live camera cuts. The main camera keeps its own z.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

template <typename T>
class Fields;

class VirtualCamera : public Behaviour {
 public:
  int priority = 10;
  Ref<Transform> follow;
  float orthographicSize = 5;
  float blendTime = 0.5f;

  // The point and size this camera asks for now.
  Vector3 TargetPosition() const;

  // The live virtual camera now (the one the director last chose), or null.
  bool IsLive() const;

  // Order of enabling among virtual cameras; later is larger. Ties of priority go to the larger.
  unsigned long long activationStamp() const { return activationStamp_; }

  static void Describe(Fields<VirtualCamera> f);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CameraDirector;
  unsigned long long activationStamp_ = 0;
};

}  // namespace engine
