#pragma once
// engine::UiParticles — a particle emitter drawn in the UI: simple vector shapes that fly out of
// the centre of the object's rectangle, in its local (canvas) units, and move with the object.
//
// - Play starts emitting: `burstCount` particles at once, then `emissionRate` per second for
//   `duration` seconds, or for as long as it plays when `loop`. Play while playing restarts the
//   emission clock. Stop ends emitting (live particles finish their lives); Clear removes the live
//   particles. With `playOnEnable` it plays whenever it is enabled; disabling stops and clears.
// - Each particle starts at the centre moving at `speed` units per second in a direction within
//   `spreadAngle` degrees around straight up (360 for all round), falls by `gravity` units per
//   second squared, lives `lifetime` seconds, and goes from `startSize` to `endSize` and from
//   `color` to `endColor` over its life. At most `maxParticles` live at once.
// - Time is game time (Update's delta). The emitter is no ray cast target by default.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/core/Vector.h"
#include "engine/render/RenderFields.h"
#include "engine/render/Shape.h"
#include "engine/ui/Graphic.h"

namespace engine {

class UiParticles : public Graphic {
 public:
  UiParticles();

  float emissionRate = 10;
  int burstCount = 0;
  float duration = 1;
  bool loop = true;
  float lifetime = 1;
  float speed = 200;
  float spreadAngle = 360;
  float gravity = 0;
  float startSize = 20;
  float endSize = 0;
  Color endColor = Color::white().WithAlpha(0);
  ShapeKind shape = ShapeKind::Circle;
  int maxParticles = 200;
  bool playOnEnable = true;

  void Play();
  void Stop();
  void Clear();
  bool isPlaying() const { return playing_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void Submit(DrawList& list, const UiDrawState& state) override;

  static void Describe(Fields<UiParticles> f);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Particle {
    Vector2 position, velocity;
    float age = 0;
  };
  void Emit(int count);
  Vector2 Origin() const;

  std::vector<Particle> particles_;
  bool playing_ = false;
  float elapsed_ = 0;  // since Play
  float pending_ = 0;  // fractional particles owed by the emission rate
  RandomEngine random_;
};

}  // namespace engine
