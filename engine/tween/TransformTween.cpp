/*
 * Builds the ready-made tweens for a transform's position, rotation and scale. Most are a
 * ValueTweener wired to a getter and setter of Transform, while jumps and punches have tweeners of
 * their own that compute each frame from a start value captured in Begin. Every factory first
 * checks the transform, then sets the duration and binds the tween to it, and last hands it to the
 * manager in exchange for a handle. A null transform is logged and yields an empty handle.
 */
#include "engine/tween/TransformTween.h"

#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/HandleAccess.h"
#include "engine/tween/ValueTweener.h"

namespace engine {
using tweening::HandleAccess;
using tweening::Seconds;
using VectorTweener = tweening::ValueTweener<Vector3>;
using Mode = VectorTweener::Mode;

namespace {

bool Given(const Transform* transform, const char* op) {
  if (!transform) Log::Error("{}: no transform given", op);
  return transform != nullptr;
}

// Duration and target are set first because Add takes the pointer away. The tween's own name
// labels any log line about the duration.
template <typename T>
Tween AddOwn(Transform* transform, std::unique_ptr<T> tween, float duration) {
  tween->duration = Seconds(duration, tween->name.c_str());
  tween->Bind(transform);
  return HandleAccess::Add(std::move(tween));
}

// `get` and `set` must address the same property in the same space, or the tween would start from
// one value and write another. The lambdas hold a raw pointer, so the Bind below matters: it ties
// the tween to the transform's life.
Tween Vector(Transform* transform, const char* kind, Mode mode, Vector3 (Transform::*get)() const,
             void (Transform::*set)(Vector3), Vector3 value, float duration) {
  if (!Given(transform, kind)) return {};
  auto tween = std::make_unique<VectorTweener>(
      kind, mode, [transform, get] { return (transform->*get)(); },
      [transform, set](Vector3 v) { (transform->*set)(v); }, value);
  tween->duration = Seconds(duration, kind);
  tween->Bind(transform);
  // Done while the tween is still owned here, before it moves to the manager.
  if (mode == Mode::From) tween->MakeFrom();
  return HandleAccess::Add(std::move(tween));
}

// Hops along a line: the ease moves the point along it, each hop is a parabola in raw time.
class JumpTweener final : public tweening::Tweener {
 public:
  JumpTweener(Transform* transform, Vector3 to, float power, int count)
      : Tweener("Jump"), transform_(transform), end_(to), power_(power), count_(count) {}
  // The straight line only, without the height of the hops. It relies on start_, so it means
  // nothing before Begin.
  float Distance() const override { return Vector3::Distance(start_, end_); }

 protected:
  void Begin() override { start_ = transform_->position(); }
  void Apply(float raw, float eased) override {
    // Lands on the exact target, free of rounding and whatever the ease or a custom curve gives at
    // the end.
    if (raw == 1) {
      transform_->SetPosition(end_);
      return;
    }
    Vector3 p = tweening::Interpolate(start_, end_, eased);
    // The fraction left after floor is the progress within the current hop. With 2 hops, raw 0.25
    // gives 0.5 and the full height `power`, while raw 0.5 gives 0, on the line between hops.
    float hop = raw * static_cast<float>(count_);
    hop -= std::floor(hop);
    p.y += power_ * 4 * hop * (1 - hop);
    transform_->SetPosition(p);
  }

 private:
  Transform* transform_;
  Vector3 start_, end_;
  float power_;
  int count_;
};

// A decaying wave about the start scale, exactly the start at both ends.
class PunchTweener final : public tweening::Tweener {
 public:
  PunchTweener(Transform* transform, Vector3 strength, int vibrato, float elasticity)
      : Tweener("PunchScale"), transform_(transform), strength_(strength), vibrato_(vibrato), elasticity_(elasticity) {}
  // There is no separate end value, so the size of the punch stands in for the distance.
  float Distance() const override { return strength_.magnitude(); }

 protected:
  void Begin() override { start_ = transform_->localScale(); }
  void Apply(float raw, float eased) override {
    float wave = 0;
    if (raw > 0 && raw < 1) {
      // `vibrato` counts half waves, and the second factor shrinks them. With vibrato 2, eased
      // 0.25 gives 1 * 0.75 = 0.75 and eased 0.75 gives -1 * 0.25 = -0.25.
      wave = std::sin(std::numbers::pi_v<float> * static_cast<float>(vibrato_) * eased) * (1 - eased);
      // Scales only the swings against `strength`: 0 removes them, 1 keeps them whole.
      if (wave < 0) wave *= elasticity_;
    }
    transform_->SetLocalScale(start_ + strength_ * wave);
  }

 private:
  Transform* transform_;
  Vector3 start_, strength_;
  int vibrato_;
  float elasticity_;
};

// Modes other than Shortest interpolate the Euler angles as plain numbers, so a target of 720 from
// 0 makes two full turns. Shortest goes through quaternions, where whole turns vanish and 370
// degrees is the same target as 10.
Tween Rotation(Transform* transform, bool local, Vector3 degrees, float duration, RotateMode mode) {
  const char* kind = local ? "RotateLocal" : "Rotate";
  if (!Given(transform, kind)) return {};
  if (mode != RotateMode::Shortest) {
    return Vector(transform, kind, mode == RotateMode::By ? Mode::By : Mode::To,
                  local ? &Transform::localEulerAngles : &Transform::eulerAngles,
                  local ? &Transform::SetLocalEulerAngles : &Transform::SetEulerAngles, degrees, duration);
  }
  using QuaternionTweener = tweening::ValueTweener<Quaternion>;
  auto get = [transform, local] { return local ? transform->localRotation() : transform->rotation(); };
  auto set = [transform, local](Quaternion q) { local ? transform->SetLocalRotation(q) : transform->SetRotation(q); };
  return AddOwn(
      transform,
      std::make_unique<QuaternionTweener>(kind, QuaternionTweener::Mode::To, get, set, Quaternion::Euler(degrees)),
      duration);
}

}  // namespace

Tween TransformTween::Move(Transform* transform, Vector3 to, float duration) {
  return Vector(transform, "Move", Mode::To, &Transform::position, &Transform::SetPosition, to, duration);
}

Tween TransformTween::MoveLocal(Transform* transform, Vector3 to, float duration) {
  return Vector(transform, "MoveLocal", Mode::To, &Transform::localPosition, &Transform::SetLocalPosition, to,
                duration);
}

// Uses the same world-space pair as Move; only the mode differs, making the vector an offset
// instead of a destination.
Tween TransformTween::MoveBy(Transform* transform, Vector3 delta, float duration) {
  return Vector(transform, "MoveBy", Mode::By, &Transform::position, &Transform::SetPosition, delta, duration);
}

Tween TransformTween::Jump(Transform* transform, Vector3 to, float power, int count, float duration) {
  if (!Given(transform, "Jump")) return {};
  // With 0 hops the arc would vanish and the jump would become a flat slide. The null check has to
  // come first, as the warning reads the transform's name.
  if (count < 1) {
    Log::Warning("Jump on '{}': {} hops; making 1", transform->name(), count);
    count = 1;
  }
  return AddOwn(transform, std::make_unique<JumpTweener>(transform, to, power, count), duration);
}

Tween TransformTween::Rotate(Transform* transform, Vector3 degrees, float duration, RotateMode mode) {
  return Rotation(transform, false, degrees, duration, mode);
}

Tween TransformTween::RotateLocal(Transform* transform, Vector3 degrees, float duration, RotateMode mode) {
  return Rotation(transform, true, degrees, duration, mode);
}

Tween TransformTween::Scale(Transform* transform, Vector3 to, float duration) {
  return Vector(transform, "Scale", Mode::To, &Transform::localScale, &Transform::SetLocalScale, to, duration);
}

Tween TransformTween::ScaleBy(Transform* transform, Vector3 delta, float duration) {
  return Vector(transform, "ScaleBy", Mode::By, &Transform::localScale, &Transform::SetLocalScale, delta, duration);
}

// `from` is where the scale begins; Mode::From makes Vector call MakeFrom before the tween is
// registered.
Tween TransformTween::ScaleFrom(Transform* transform, Vector3 from, float duration) {
  return Vector(transform, "ScaleFrom", Mode::From, &Transform::localScale, &Transform::SetLocalScale, from, duration);
}

Tween TransformTween::PunchScale(Transform* transform, Vector3 strength, float duration, int vibrato,
                                 float elasticity) {
  if (!Given(transform, "PunchScale")) return {};
  // A vibrato of 0 would hold the sine at 0 and show no punch at all.
  if (vibrato < 1) {
    Log::Warning("PunchScale on '{}': vibrato {}; making 1", transform->name(), vibrato);
    vibrato = 1;
  }
  // Written as a negated range so that NaN is caught too. 1.5 becomes 1, while -0.2 and NaN become
  // 0.
  if (!(elasticity >= 0 && elasticity <= 1)) {
    Log::Warning("PunchScale on '{}': elasticity {} is outside 0..1; clamping", transform->name(), elasticity);
    elasticity = elasticity > 1 ? 1 : 0;
  }
  return AddOwn(transform, std::make_unique<PunchTweener>(transform, strength, vibrato, elasticity), duration);
}

}  // namespace engine
