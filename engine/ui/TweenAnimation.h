#pragma once
// engine::TweenAnimation — a tween authored on a UI object in content, played by the object.
//
// Kinds and what `from` / `to` mean:
//   AnchorPos   the RectTransform's anchored position (x, y)
//   Fade        the alpha of the object's CanvasGroup, or else of its Graphic's colour (x)
//   FillAmount  the Image's fill amount (x)
//   Scale       the Transform's local scale (x, y, z)
//   Rotate      the Transform's local rotation as Euler angles in degrees, shortest way (x, y, z)
// The tween runs from the current value to `to`, or with `useFrom` from `from` (written when the
// tween is made), over `duration` seconds after `delay`, with `ease`, `loops` (-1 for ever) of
// `loopType`. With `playOnEnable` it restarts whenever the component is enabled.
//
// Controls: Play (resumes a paused tween, or makes a new one when there is none), Restart (from
// the start again, playing), Rewind (back to the start value, paused; after the tween has ended it
// writes the start value the last tween began from), Pause. A missing RectTransform, group,
// graphic or image logs an error and plays nothing.
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/data/EnumNames.h"
#include "engine/data/FieldKinds.h"
#include "engine/data/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TweenFields.h"

namespace engine {

enum class TweenAnimationKind { AnchorPos, Fade, FillAmount, Scale, Rotate };

class TweenAnimation : public Behaviour {
 public:
  TweenAnimationKind kind = TweenAnimationKind::AnchorPos;
  Vector3 from;
  Vector3 to;
  bool useFrom = false;
  float duration = 1;
  float delay = 0;
  Ease ease = kDefaultEase;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool playOnEnable = true;

  void Play();
  void Restart();
  void Rewind();
  void Pause();
  // The tween playing now (an empty or dead handle when none).
  Tween tween() const { return tween_; }

  static void Describe(Fields<TweenAnimation> f);

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  Tween Make();
  // The animated value as a Vector3 (floats in x); false when the component it needs is missing.
  bool Read(Vector3& out) const;
  void Write(Vector3 value);

  Tween tween_;
  Vector3 start_;
  bool hasStart_ = false;
};

}  // namespace engine

ENGINE_ENUM(engine::TweenAnimationKind, AnchorPos, Fade, FillAmount, Scale, Rotate);
