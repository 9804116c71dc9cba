/*
 * Moves, scales and raises a pointer picture once per frame, from the pointer position and button
 * state read in Update.
 */
#include "game/UI/Views/CustomMousePointer.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/Input.h"

ENGINE_REGISTER(Quorell::CustomMousePointer);

namespace Quorell {

void CustomMousePointer::Describe(engine::Fields<CustomMousePointer> f) {
  f.Add("upScale", &CustomMousePointer::upScale);
  f.Add("downScale", &CustomMousePointer::downScale);
  f.Add("scaleSpeed", &CustomMousePointer::scaleSpeed);
}

void CustomMousePointer::Update() {
  engine::Transform* t = transform();
  const engine::Vector2 mouse = engine::Input::pointerPosition();
  t->SetPosition({mouse.x, mouse.y, t->position().z});
  const float s = engine::Input::pointerHeld() ? downScale : upScale;
  // With scaleSpeed 12, a frame of 1/60 s gives 0.2, so a scale of 1 heading for 0.8 becomes 0.96.
  // A 0.1 s frame gives 1.2, which is cut to 1 so the scale lands on its target instead of passing
  // it.
  const float k = std::clamp(engine::Time::deltaTime() * scaleSpeed, 0.0f, 1.0f);
  const engine::Vector3 now = t->localScale();
  t->SetLocalScale(now + (engine::Vector3{s, s, s} - now) * k);
  // Easing needs further frames even when no input arrives, until the scale is within 0.001 of its
  // target.
  if (std::abs(now.x - s) > 1e-3f) engine::Runtime::Get().KeepAwake("pointer scale");
  engine::Transform* parent = t->parent();
  if (parent && parent->parent()) parent->SetAsLastSibling();
}

}  // namespace Quorell
