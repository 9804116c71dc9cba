#pragma once
// engine::ParticleSystem — small shapes emitted from the object, moving and fading on their own.
//
// Playing
// - Play() starts a stopped system from time 0 (a playing one goes on undisturbed); Stop() ends
//   emission and lets live particles finish their lives; Clear() removes the live particles.
//   Each also acts on the active particle systems below this object unless `withChildren` is
//   false. isPlaying() is true from Play until, after emission ended (Stop, or the end of a
//   non-looping `duration`), the last particle died.
// - With `playOnAwake` the system plays (itself only) each time it becomes active and enabled; on
//   deactivation it stops and clears.
//
// Simulation (in game time, in the render phase before drawing; see RenderSystem.h)
// - One cycle lasts `duration` seconds; with `looping` it starts over, else emission ends.
// - Emission: `emissionRate` particles per second, plus each burst when the cycle's time reaches
//   its `time` (a burst at 0 fires in the first step after Play, and again each loop).
// - A particle starts at the object's world position plus a random point within `shapeRadius`,
//   moving at `startSpeed` away from the centre (in a random direction when the radius is 0),
//   lives `startLifetime` seconds, falls with `gravity` (world units/s^2 downwards) and is drawn
//   as a `particleShape` of `startSize` world units in startColor * the life colour, which goes
//   from `colorOverLifetimeStart` to `colorOverLifetimeEnd` over its life. Particles stay where
//   they were emitted in the world when the object moves. At most `maxParticles` live at once.
// - Random draws come from the system's own generator (`randomSeed`, or one derived from the
//   object when 0), never from engine::Random: drawing effects does not change game randomness.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/core/Vector.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shape.h"

namespace engine {

template <typename T>
class Fields;

struct ParticleBurst {
  float time = 0;
  int count = 10;
  static void Describe(Fields<ParticleBurst> f);  // {"time": 0, "count": 10}
};

class ParticleSystem : public Renderer {
 public:
  struct Particle {
    Vector2 position, velocity;
    float age = 0, lifetime = 1, size = 0.1f;
    Color color;
  };

  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;
  float startLifetime = 1;
  float startSpeed = 2;
  float startSize = 0.1f;
  Color startColor = Color::white();
  Color colorOverLifetimeStart = Color::white();
  Color colorOverLifetimeEnd = Color::white();
  float gravity = 0;
  float emissionRate = 10;
  std::vector<ParticleBurst> bursts;
  float shapeRadius = 0;
  int maxParticles = 1000;
  ShapeKind particleShape = ShapeKind::Circle;
  int randomSeed = 0;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  void Clear(bool withChildren = true);
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Seconds into the current cycle.
  float time() const { return time_; }

  // Sets burst `index` (the list grows to hold it); a negative index logs an error.
  void SetBurst(int index, ParticleBurst burst);

  // Advances by `seconds` of game time (the render system calls it every frame).
  void Simulate(float seconds);
  void Submit(DrawList& list) override;

  static void Describe(Fields<ParticleSystem> f);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <typename F>
  void ForEach(bool withChildren, F&& f);
  void Emit(int count);

  std::vector<Particle> particles_;
  bool playing_ = false, emitting_ = false;
  float time_ = 0;
  float pendingEmission_ = 0;  // fractional particles owed by the rate
  bool firstStep_ = false;     // the next step starts a cycle at time 0 (fires bursts at 0)
  RandomEngine random_;
  bool seeded_ = false;
};

}  // namespace engine
