/*
 * Simulates and draws a small particle system inside the UI. Play and Update both create particles
 * through Emit; Update moves and ages them, and Submit only reads them to draw one shape each. The
 * emission clock (elapsed_, pending_) runs apart from the particles, so those already flying go on
 * after emission ends. Positions are relative to the object's own rectangle.
 */
#include "engine/ui/UiParticles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER(engine::UiParticles);

namespace engine {

UiParticles::UiParticles() : random_(instanceId()) { raycastTarget = false; }

void UiParticles::Describe(Fields<UiParticles> f) {
  Graphic::Describe(f);
  f.Add("emissionRate", &UiParticles::emissionRate);
  f.Add("burstCount", &UiParticles::burstCount);
  f.Add("duration", &UiParticles::duration);
  f.Add("loop", &UiParticles::loop);
  f.Add("lifetime", &UiParticles::lifetime);
  f.Add("speed", &UiParticles::speed);
  f.Add("spreadAngle", &UiParticles::spreadAngle);
  f.Add("gravity", &UiParticles::gravity);
  f.Add("startSize", &UiParticles::startSize);
  f.Add("endSize", &UiParticles::endSize);
  f.Add("endColor", &UiParticles::endColor);
  f.Add("shape", &UiParticles::shape);
  f.Add("maxParticles", &UiParticles::maxParticles);
  f.Add("playOnEnable", &UiParticles::playOnEnable);
}

void UiParticles::OnEnable() {
  if (playOnEnable) Play();
}

void UiParticles::OnDisable() {
  Stop();
  Clear();
}

void UiParticles::Play() {
  playing_ = true;
  elapsed_ = 0;
  pending_ = 0;
  Emit(burstCount);
}

void UiParticles::Stop() { playing_ = false; }

void UiParticles::Clear() { particles_.clear(); }

Vector2 UiParticles::Origin() const {
  RectTransform* rt = rectTransform();
  return rt ? rt->rect().center() : Vector2{};
}

// Stops early at maxParticles. Update has already taken the count off pending_, so particles
// refused here are dropped, not emitted later.
void UiParticles::Emit(int count) {
  const Vector2 origin = Origin();
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    float half = std::clamp(spreadAngle, 0.0f, 360.0f) * 0.5f;
    // 90 degrees is straight up. A spreadAngle of 90 gives a half of 45, so directions fall
    // between 45 and 135 degrees.
    float degrees = 90 + random_.Range(-half, half);
    float radians = degrees * std::numbers::pi_v<float> / 180;
    particles_.push_back({origin, Vector2{std::cos(radians), std::sin(radians)} * speed, 0});
  }
}

void UiParticles::Update() {
  const float dt = Time::deltaTime();
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
  // Asked before the early return below, so that particles still alive after Stop keep the request
  // going until the last one expires.
  if (playing_ || !particles_.empty()) Runtime::Get().KeepAwake("particles");
  if (!playing_) return;
  float emitting = dt;
  // Counts only the part of this step that lies within duration: with duration 1, elapsed_ 0.95
  // and dt 0.1, just 0.05 seconds emit.
  if (!loop) emitting = std::max(0.0f, std::min(elapsed_ + dt, duration) - elapsed_);
  elapsed_ += dt;
  pending_ += std::max(0.0f, emissionRate) * emitting;
  // Carries the fraction over between frames. At rate 10 and dt 0.016 each frame owes 0.16; the
  // seventh reaches 1.12, emits one and keeps 0.12.
  int whole = static_cast<int>(pending_);
  pending_ -= static_cast<float>(whole);
  Emit(whole);
  if (!loop && elapsed_ >= duration) playing_ = false;
}

void UiParticles::Submit(DrawList& list, const UiDrawState& state) {
  const Color start = DrawColor(state);
  const Color end{endColor.r * tint().r, endColor.g * tint().g, endColor.b * tint().b,
                  endColor.a * tint().a * state.alpha};
  for (const Particle& p : particles_) {
    // A lifetime of zero or less counts as the end of life, which avoids dividing by zero.
    float t = lifetime > 0 ? std::clamp(p.age / lifetime, 0.0f, 1.0f) : 1;
    float size = startSize + (endSize - startSize) * t;
    if (size <= 0) continue;
    DrawCommand c = MakeCommand(DrawKind::Shape, state);
    c.rect = Rect::Centered(p.position, {size, size});
    c.shape.kind = shape;
    c.color = Color::Lerp(start, end, t);
    list.Add(std::move(c));
  }
}

}  // namespace engine
