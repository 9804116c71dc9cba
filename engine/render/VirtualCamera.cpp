/*
 * Registers a virtual camera with the render system's director while it is enabled, and reads its
 * position afresh from the transforms on each call.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/render/RenderFields.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void VirtualCamera::Describe(Fields<VirtualCamera> f) {
  f.Add("priority", &VirtualCamera::priority);
  f.Add("follow", &VirtualCamera::follow);
  f.Add("orthographicSize", &VirtualCamera::orthographicSize);
  f.Add("blendTime", &VirtualCamera::blendTime);
}

Vector3 VirtualCamera::TargetPosition() const {
  // With no follow target, or once get() gives null, the camera's own transform serves.
  if (Transform* t = follow.get()) return t->position();
  return transform()->position();
}

bool VirtualCamera::IsLive() const { return RenderSystem::Get().director().live() == this; }

void VirtualCamera::OnEnable() { RenderSystem::Get().director().Register(this); }
void VirtualCamera::OnDisable() { RenderSystem::Get().director().Unregister(this); }

}  // namespace engine
