/*
 * Turns calls on a Tween handle into work on the Animation it names. Factories check their
 * arguments, build an animation, set its duration and owner, and pass it to HandleAccess::Add for
 * a handle. Options and controls resolve the handle again on each call and do nothing when it no
 * longer names a live animation, so handles may be kept after their tween has ended. Calls that
 * change layout or playback also turn away nested tweens, which their sequence drives, while
 * eases, names and callbacks are let through.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tween/CallTweener.h"
#include "engine/tween/HandleAccess.h"
#include "engine/tween/ValueTweener.h"

namespace engine {
using tweening::Animation;
using tweening::HandleAccess;
using tweening::Seconds;

namespace {

// The nested-tween refusal shared by the layout options and the controls.
bool Nested(const Animation* a, const char* op) {
  if (!a->parent) return false;
  Log::Warning("{}: tween '{}' is nested in sequence '{}'; set it up before adding it, or control the sequence", op,
               a->name, a->parent->name);
  return true;
}

// Shared by Float and Int. Both ends are known up front, so the getter is null: Fixed mode never
// reads one, and SetStart supplies the start that Begin would otherwise fetch.
template <typename T>
Tween MakeFixed(const char* kind, T from, T to, float duration, std::function<void(T)> onValue, Object* owner) {
  using V = tweening::ValueTweener<T>;
  auto a = std::make_unique<V>(kind, V::Mode::Fixed, nullptr, std::move(onValue), to);
  a->SetStart(from);
  a->duration = Seconds(duration, kind);
  a->Bind(owner);
  return HandleAccess::Add(std::move(a));
}

}  // namespace

// Id 0 is the empty handle. The runtime is checked before TweenManager::Get, which goes through
// Runtime::Get, so a handle that outlives the runtime resolves to null.
Animation* tweening::HandleAccess::Resolve(const Tween& handle) {
  if (handle.id_ == 0 || !Runtime::Exists()) return nullptr;
  return TweenManager::Get().Find(handle.slot_, handle.id_);
}

// T is deduced from `end` alone, since type_identity_t keeps the two functions out of deduction; a
// lambda then converts to the right std::function. With an end of 1.0f both work on float, while
// an end of 1 makes an int tween.
template <Tweenable T>
Tween Tween::To(Object* target, std::type_identity_t<std::function<T()>> getter,
                std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
  if (!target) {
    Log::Error("Tween::To: no target object (Tween::Float and Tween::Int tween values without one)");
    return {};
  }
  if (!getter || !setter) {
    Log::Error("Tween::To on '{}': a getter and a setter are both required", target->name());
    return {};
  }
  using V = tweening::ValueTweener<T>;
  auto a = std::make_unique<V>("To", V::Mode::To, std::move(getter), std::move(setter), end);
  a->duration = Seconds(duration, "Tween::To");
  a->Bind(target);
  return HandleAccess::Add(std::move(a));
}

// The template's body is visible only in this source file, so other files can link just to the
// types instantiated here. A type added to the Tweenable concept needs its own line.
template Tween Tween::To<float>(Object*, std::function<float()>, std::function<void(float)>, float, float);
template Tween Tween::To<int>(Object*, std::function<int()>, std::function<void(int)>, int, float);
template Tween Tween::To<Vector2>(Object*, std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween Tween::To<Vector3>(Object*, std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween Tween::To<Color>(Object*, std::function<Color()>, std::function<void(Color)>, Color, float);
template Tween Tween::To<Quaternion>(Object*, std::function<Quaternion()>, std::function<void(Quaternion)>, Quaternion,
                                     float);

Tween Tween::Float(float from, float to, float duration, std::function<void(float)> onValue, Object* owner) {
  return MakeFixed<float>("Float", from, to, duration, std::move(onValue), owner);
}

Tween Tween::Int(int from, int to, float duration, std::function<void(int)> onValue, Object* owner) {
  return MakeFixed<int>("Int", from, to, duration, std::move(onValue), owner);
}

Tween Tween::DelayedCall(float seconds, std::function<void()> call, Object* owner) {
  if (!call) {
    Log::Error("Tween::DelayedCall: no call given");
    return {};
  }
  auto a = std::make_unique<tweening::CallTweener>("DelayedCall", "delayed call",
                                                   Seconds(seconds, "Tween::DelayedCall"), std::move(call));
  a->Bind(owner);
  return HandleAccess::Add(std::move(a));
}

// Options ------------------------------------------------------------------------------------

Tween Tween::SetEase(Ease ease) {
  if (Animation* a = HandleAccess::Resolve(*this)) {
    a->ease = ease;
    // The curve overload leaves `ease` alone, so the curve is dropped here to let the later call
    // win.
    a->curve.reset();
  }
  return *this;
}

Tween Tween::SetEase(AnimationCurve curve) {
  if (Animation* a = HandleAccess::Resolve(*this)) a->curve = std::make_shared<const AnimationCurve>(std::move(curve));
  return *this;
}

Tween Tween::SetDelay(float seconds) {
  Animation* a = HandleAccess::Resolve(*this);
  if (!a || Nested(a, "Tween::SetDelay")) return *this;
  if (a->begun) {
    Log::Warning("Tween::SetDelay: tween '{}' has already begun; the delay stays {} s", a->name, a->delay);
    return *this;
  }
  a->delay = static_cast<float>(Seconds(seconds, "Tween::SetDelay"));
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) {
  Animation* a = HandleAccess::Resolve(*this);
  if (!a || Nested(a, "Tween::SetLoops")) return *this;
  if (count == 0) {
    Log::Warning("Tween::SetLoops: 0 loops for tween '{}'; it plays once (-1 loops forever)", a->name);
    count = 1;
  }
  // Every negative count is stored as -1, so -5 also loops forever.
  a->loops = count < 0 ? -1 : count;
  a->loopType = type;
  return *this;
}

Tween Tween::SetUnscaled(bool unscaled) {
  Animation* a = HandleAccess::Resolve(*this);
  if (a && !Nested(a, "Tween::SetUnscaled")) a->unscaled = unscaled;
  return *this;
}

// A negative Distance means the animation has none to give, so a speed could not be turned into a
// time. That test applies only when switching on; switching off is accepted for any top-level
// tween that has not begun.
Tween Tween::SetSpeedBased(bool speedBased) {
  Animation* a = HandleAccess::Resolve(*this);
  if (!a || Nested(a, "Tween::SetSpeedBased")) return *this;
  if (a->begun) {
    Log::Warning("Tween::SetSpeedBased: tween '{}' has already begun", a->name);
  } else if (speedBased && a->Distance() < 0) {
    Log::Warning("Tween::SetSpeedBased: tween '{}' has no distance to cover; it stays duration-based", a->name);
  } else {
    a->speedBased = speedBased;
  }
  return *this;
}

Tween Tween::SetName(std::string name) {
  if (Animation* a = HandleAccess::Resolve(*this)) a->name = std::move(name);
  return *this;
}

namespace {
// `which` picks the callback member to set, so the four setters share one path. Nested tweens are
// accepted, and on a dead handle the callback is dropped.
Tween SetCallback(Tween handle, Animation::Callback Animation::*which, std::function<void()> callback) {
  if (Animation* a = HandleAccess::Resolve(handle)) (a->*which).Set(std::move(callback));
  return handle;
}
}  // namespace

Tween Tween::OnUpdate(std::function<void()> callback) {
  return SetCallback(*this, &Animation::onUpdate, std::move(callback));
}
Tween Tween::OnLoop(std::function<void()> callback) {
  return SetCallback(*this, &Animation::onLoop, std::move(callback));
}
Tween Tween::OnComplete(std::function<void()> callback) {
  return SetCallback(*this, &Animation::onComplete, std::move(callback));
}
Tween Tween::OnKill(std::function<void()> callback) {
  return SetCallback(*this, &Animation::onKill, std::move(callback));
}

// Control ------------------------------------------------------------------------------------

void Tween::Kill(bool complete) {
  Animation* a = HandleAccess::Resolve(*this);
  if (!a || Nested(a, "Tween::Kill")) return;
  if (complete) {
    a->Complete();
  } else {
    a->Kill();
  }
}

void Tween::Complete() {
  Animation* a = HandleAccess::Resolve(*this);
  if (a && !Nested(a, "Tween::Complete")) a->Complete();
}

void Tween::Rewind() {
  Animation* a = HandleAccess::Resolve(*this);
  if (a && !Nested(a, "Tween::Rewind")) a->Rewind();
}

void Tween::Pause() {
  Animation* a = HandleAccess::Resolve(*this);
  // Only the flag changes: TweenManager::Step skips a paused root, so its time stands still until
  // the flag is cleared.
  if (a && !Nested(a, "Tween::Pause")) a->paused = true;
}

void Tween::Play() {
  Animation* a = HandleAccess::Resolve(*this);
  if (a && !Nested(a, "Tween::Play")) a->paused = false;
}

void Tween::Restart() {
  Animation* a = HandleAccess::Resolve(*this);
  if (a && !Nested(a, "Tween::Restart")) a->Restart();
}

bool Tween::IsActive() const { return HandleAccess::Resolve(*this) != nullptr; }

// A nested tween cannot be paused through its own handle, so the flag that counts is the outermost
// sequence's. A tween two levels down reports false once the top sequence is paused.
bool Tween::IsPlaying() const {
  const Animation* a = HandleAccess::Resolve(*this);
  if (!a) return false;
  while (a->parent) a = a->parent;
  return !a->paused;
}

int Tween::KillAll(const Object* target, bool complete, std::string_view name) {
  if (!Runtime::Exists()) return 0;
  return TweenManager::Get().KillAll(target, complete, name);
}

}  // namespace engine
