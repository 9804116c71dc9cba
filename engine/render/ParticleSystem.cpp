/*
 * Emits, moves and draws simple particles. Play, Stop and Clear only change state flags and the
 * particle list; Simulate does the work over time, ageing live particles, then counting what
 * bursts and rate owe and handing that to Emit. playing_ outlasts emitting_ until the last
 * particle is gone, and Submit turns the live particles into shape commands.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderFields.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void ParticleBurst::Describe(Fields<ParticleBurst> f) {
  f.Add("time", &ParticleBurst::time);
  f.Add("count", &ParticleBurst::count);
}

void ParticleSystem::Describe(Fields<ParticleSystem> f) {
  Renderer::Describe(f);
  f.Add("duration", &ParticleSystem::duration);
  f.Add("looping", &ParticleSystem::looping);
  f.Add("playOnAwake", &ParticleSystem::playOnAwake);
  f.Add("startLifetime", &ParticleSystem::startLifetime);
  f.Add("startSpeed", &ParticleSystem::startSpeed);
  f.Add("startSize", &ParticleSystem::startSize);
  f.Add("startColor", &ParticleSystem::startColor);
  f.Add("colorOverLifetimeStart", &ParticleSystem::colorOverLifetimeStart);
  f.Add("colorOverLifetimeEnd", &ParticleSystem::colorOverLifetimeEnd);
  f.Add("gravity", &ParticleSystem::gravity);
  f.Add("emissionRate", &ParticleSystem::emissionRate);
  f.Add("bursts", &ParticleSystem::bursts);
  f.Add("shapeRadius", &ParticleSystem::shapeRadius);
  f.Add("maxParticles", &ParticleSystem::maxParticles);
  f.Add("particleShape", &ParticleSystem::particleShape);
  f.Add("randomSeed", &ParticleSystem::randomSeed);
}

template <typename F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
  // Without a game object there is no hierarchy to search, so the call stays with this system.
  if (!withChildren || !gameObject()) {
    f(*this);
    return;
  }
  bool self = false;
  for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(false)) {
    self |= p == this;
    f(*p);
  }
  if (!self) f(*this);  // an inactive system still takes the call itself
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    // Only a system that is still emitting is left alone. One that was stopped but has live
    // particles restarts its cycle at 0 and keeps those particles.
    if (p.playing_ && p.emitting_) return;
    p.playing_ = p.emitting_ = true;
    p.time_ = 0;
    p.pendingEmission_ = 0;
    p.firstStep_ = true;
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    p.emitting_ = false;
    // With no particles left to wait for, playing ends here instead of in the next Simulate.
    if (p.particles_.empty()) p.playing_ = false;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    p.particles_.clear();
    if (!p.emitting_) p.playing_ = false;
  });
}

void ParticleSystem::SetBurst(int index, ParticleBurst burst) {
  if (index < 0) {
    Log::Error("ParticleSystem '{}': burst index {} is negative", name(), index);
    return;
  }
  // Indices skipped by the growth get default bursts (time 0, 10 particles), which fire like the
  // others: setting index 2 on an empty list also creates bursts 0 and 1.
  if (static_cast<size_t>(index) >= bursts.size()) bursts.resize(static_cast<size_t>(index) + 1);
  bursts[static_cast<size_t>(index)] = burst;
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  RenderSystem::Get().Register(this);
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  RenderSystem::Get().Unregister(this);
  // Dropping the particles here means that a system enabled again starts empty.
  particles_.clear();
  playing_ = emitting_ = false;
  time_ = 0;
}

void ParticleSystem::Emit(int count) {
  // Seeding happens once, at the first emission, so a later change of randomSeed has no effect on
  // this system.
  if (!seeded_) {
    random_.Seed(randomSeed ? static_cast<std::uint64_t>(randomSeed) : instanceId() * 0x9E3779B97F4A7C15ull + 1);
    seeded_ = true;
  }
  Vector3 origin = transform()->position();
  constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
  // Particles beyond maxParticles are dropped, not owed to a later step.
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
    float angle = random_.Range(0.0f, kTwoPi);
    Vector2 dir{std::cos(angle), std::sin(angle)};
    // The square root spreads points evenly over the disc's area: a draw of 0.25 gives half the
    // radius, and the inner half-radius disc holds a quarter of the area.
    float r = shapeRadius > 0 ? shapeRadius * std::sqrt(random_.Value()) : 0;
    Particle p;
    p.position = Vector2{origin.x, origin.y} + dir * r;
    p.velocity = dir * startSpeed;
    p.lifetime = startLifetime;
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (!playing_) return;
  // A negative or non-finite step counts as zero, which still lets bursts at time 0 fire in the
  // first step.
  if (dt < 0 || !std::isfinite(dt)) dt = 0;
  // Live particles move before new ones are emitted, so a new particle is first drawn at age 0
  // where it was born.
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (emitting_) {
    // The lower bound keeps the wrap loop below finite: with a span of 0, subtracting it would
    // never bring time_ down.
    float span = std::max(duration, 1e-3f);
    float t0 = time_, t1 = time_ + dt;
    int owed = 0;
    for (auto& b : bursts) {
      // The window excludes t0 and includes t1, so a burst on a step boundary fires once. A burst
      // at 0 can't pass b.time > t0 when t0 is 0, hence firstStep_.
      if ((firstStep_ && b.time <= 0) || (b.time > t0 && b.time <= t1 && b.time <= span)) owed += std::max(b.count, 0);
    }
    firstStep_ = false;
    // The fraction carries over: at rate 10 and steps of 0.25 s, the first owes 2.5 and emits 2,
    // the next has 3.0 and emits 3.
    pendingEmission_ += std::max(emissionRate, 0.0f) * dt;
    int fromRate = static_cast<int>(pendingEmission_);
    pendingEmission_ -= static_cast<float>(fromRate);
    Emit(owed + fromRate);
    time_ = t1;
    while (time_ >= span && emitting_) {
      if (looping) {
        // Keeps the overshoot: with a span of 5, a step from 4.9 to 5.1 leaves about 0.1, and
        // bursts up to that time fire now because the next step's window starts after it.
        time_ -= span;
        for (auto& b : bursts) {  // bursts of the new cycle already passed in this step
          if (b.time <= time_) Emit(std::max(b.count, 0));
        }
      } else {
        time_ = span;
        emitting_ = false;
      }
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Submit(DrawList& list) {
  if (particles_.empty()) return;
  Shape shape;
  shape.kind = particleShape;
  int layer = sortingLayerIndex();
  for (auto& p : particles_) {
    // A lifetime of zero or less takes the end colour, which avoids a division by zero.
    float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    Color c = p.color * Color::Lerp(colorOverLifetimeStart, colorOverLifetimeEnd, t);
    DrawCommand& cmd = list.AddShape(DrawSpace::World, Affine2D::Translation(p.position),
                                     Rect::Centered({0, 0}, {p.size, p.size}), shape, c);
    cmd.layer = layer;
    cmd.order = sortingOrder;
  }
}

}  // namespace engine
