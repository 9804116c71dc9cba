// The UI particle emitter: play, stop, clear, timed emission and what it draws.
#include "engine/ui/UiParticles.h"

#include <gtest/gtest.h>

#include "UiFixture.h"

namespace uitest {
namespace {

// Drives a particle emitter through fixed time steps and counts what is alive after them. The
// fixture builds the emitter on an inactive object, so a test can still change fields before
// SetActive(true) enables it. With a burst of 5 and then 10 a second, the expected counts follow
// from the time stepped.
class Particles : public UiFixture {
 protected:
  Particles() {
    auto* rt = Box("sparks", {500, 500, 100, 100});
    rt->gameObject()->SetActive(false);
    fx = rt->gameObject()->AddComponent<engine::UiParticles>();
    fx->burstCount = 5;
    fx->emissionRate = 10;
    fx->loop = false;
    fx->duration = 1;
    fx->lifetime = 10;
    fx->playOnEnable = false;
    fx->shape = engine::ShapeKind::Star;
  }
  engine::UiParticles* fx = nullptr;
};

TEST_F(Particles, EmitsABurstThenAtItsRateForItsDuration) {
  fx->gameObject()->SetActive(true);
  EXPECT_FALSE(fx->isPlaying());
  fx->Play();
  EXPECT_EQ(fx->particleCount(), 5);
  h.Step(2, 0.25f);
  EXPECT_EQ(fx->particleCount(), 10);
  // One second has now passed: 5 from the burst plus 10 from the rate gives 15. The 10 s lifetime
  // keeps them all alive through the later steps.
  h.Step(2, 0.25f);
  EXPECT_EQ(fx->particleCount(), 15);
  EXPECT_FALSE(fx->isPlaying()) << "the duration is over";
  h.Step(4, 0.25f);
  EXPECT_EQ(fx->particleCount(), 15);

  const auto& drawn = Drawn().commands();
  ASSERT_EQ(drawn.size(), 15u);
  EXPECT_EQ(drawn[0].shape.kind, engine::ShapeKind::Star);
  EXPECT_EQ(drawn[0].kind, engine::DrawKind::Shape);

  fx->Clear();
  EXPECT_EQ(fx->particleCount(), 0);
}

TEST_F(Particles, StopEndsEmissionAndParticlesLiveOut) {
  fx->loop = true;
  fx->lifetime = 0.6f;
  fx->gameObject()->SetActive(true);
  fx->Play();
  h.Step(1, 0.25f);
  fx->Stop();
  int alive = fx->particleCount();
  EXPECT_GT(alive, 5);
  // With a 0.6 s lifetime the burst is 0.5 s old after this step and still alive; two steps later
  // even the youngest particle is at least 0.75 s old.
  h.Step(1, 0.25f);
  EXPECT_EQ(fx->particleCount(), alive) << "no new ones, none old enough to die";
  h.Step(2, 0.25f);
  EXPECT_EQ(fx->particleCount(), 0);
}

TEST_F(Particles, PlaysOnEnableAndClearsOnDisable) {
  fx->playOnEnable = true;
  fx->gameObject()->SetActive(true);
  EXPECT_TRUE(fx->isPlaying());
  EXPECT_EQ(fx->particleCount(), 5);
  fx->gameObject()->SetActive(false);
  EXPECT_FALSE(fx->isPlaying());
  EXPECT_EQ(fx->particleCount(), 0);
}

}  // namespace
}  // namespace uitest
