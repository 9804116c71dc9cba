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

void FollowWorldPosition::OnEnable() { Follow(true); }

void FollowWorldPosition::LateUpdate() { Follow(false); }

FollowWorldPosition::Followed FollowWorldPosition::Current(engine::Vector3 point, const engine::Affine2D& view) const {
  engine::Transform* parent = transform()->parent();
  return {point, view, transform()->position(), transform()->localPosition(),
          parent ? parent->position() : engine::Vector3{}};
}

void FollowWorldPosition::Follow(bool always) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera || !_target) return;
  const engine::Vector3 point = _target->position() + _worldOffset;
  const engine::Affine2D view = camera->WorldToScreenMatrix();
  if (!always && _hasFollowed && Current(point, view) == _followed) return;
  // The canvas first takes its place for this frame (it may sit under the moving fighter), so
  // that placing it later in the frame does not carry this object along.
  if (auto* rect = GetComponent<engine::RectTransform>()) {
    if (engine::Canvas* canvas = rect->canvas()) canvas->UpdateLayout();
  }
  const engine::Vector3 screen = camera->WorldToScreenPoint(point);
  transform()->SetPosition(engine::Vector3{screen.x, screen.y, transform()->position().z});
  _followed = Current(point, view);
  _hasFollowed = true;
}

}  // namespace Game
