#include "game/Health/Views/FollowWorldPosition.h"

#include "engine/data/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER(Game::FollowWorldPosition);

namespace Game {

void FollowWorldPosition::Describe(engine::Fields<FollowWorldPosition> f) {
  f.Add("_target", &FollowWorldPosition::_target);
  f.Add("_worldOffset", &FollowWorldPosition::_worldOffset);
}

void FollowWorldPosition::OnEnable() { Follow(); }

void FollowWorldPosition::LateUpdate() { Follow(); }

void FollowWorldPosition::Follow() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera || !_target) return;
  // The canvas first takes its place for this frame (it may sit under the moving fighter), so
  // that placing it later in the frame does not carry this object along.
  if (auto* rect = GetComponent<engine::RectTransform>()) {
    if (engine::Canvas* canvas = rect->canvas()) canvas->UpdateLayout();
  }
  const engine::Vector3 screen = camera->WorldToScreenPoint(_target->position() + _worldOffset);
  transform()->SetPosition(engine::Vector3{screen.x, screen.y, transform()->position().z});
}

}  // namespace Game
