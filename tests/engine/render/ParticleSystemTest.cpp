#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

// A one-shot effect as the game's pooled templates use it: one burst at 0, no rate, no loop.
ParticleSystem* MakeBurst(Harness& h, int count, float lifetime, bool active = true) {
  GameObject* o = h.Create("Hit");
  o->SetActive(false);
  auto* p = o->AddComponent<ParticleSystem>();
  p->emissionRate = 0;
  p->looping = false;
  p->duration = 0.5f;
  p->startLifetime = lifetime;
  p->bursts = {{0, count}};
  o->SetActive(active);
  return p;
}

}  // namespace

TEST(ParticleSystem, BurstEmitsItsCountAndParticlesDieAtTheirLifetime) {
  Harness h;
  ParticleSystem* p = MakeBurst(h, 12, 1.0f);
  p->transform()->SetPosition({3, 4, 0});
  EXPECT_TRUE(p->isPlaying());  // played on activation
  h.Step();
  EXPECT_EQ(p->particleCount(), 12);
  for (auto& q : p->particles()) EXPECT_NEAR(Vector2::Distance(q.position, {3, 4}), 0, 1e-4f);  // radius 0
  h.Step(10);
  EXPECT_EQ(p->particleCount(), 12);  // no rate, no second burst
  EXPECT_EQ(RenderSystem::Get().drawList().size(), 12u);
  h.StepSeconds(0.75f);  // about 0.92 s old
  EXPECT_EQ(p->particleCount(), 12);
  h.Step(8);  // past 1 s
  EXPECT_EQ(p->particleCount(), 0);
  EXPECT_FALSE(p->isPlaying());  // emission ended and the last particle died
}

TEST(ParticleSystem, SetBurstPlayStopClearAndReactivation) {
  Harness h;
  h.ExpectLog(engine::LogLevel::Error, "burst index -1 is negative");
  ParticleSystem* p = MakeBurst(h, 3, 5.0f, false);
  p->SetBurst(0, {0, 7});  // the game sets the first burst's count before spawning
  p->gameObject()->SetActive(true);
  h.Step();
  EXPECT_EQ(p->particleCount(), 7);

  p->Play();  // already playing: undisturbed
  h.Step();
  EXPECT_EQ(p->particleCount(), 7);
  p->Stop();
  h.Step();
  EXPECT_EQ(p->particleCount(), 7);  // stopping lets particles live on
  EXPECT_TRUE(p->isPlaying());
  p->Clear();
  EXPECT_EQ(p->particleCount(), 0);
  EXPECT_FALSE(p->isPlaying());

  p->gameObject()->SetActive(false);  // pooled away and back: plays again from time 0
  p->gameObject()->SetActive(true);
  h.Step();
  EXPECT_EQ(p->particleCount(), 7);

  p->SetBurst(-1, {});
  EXPECT_EQ(h.errors("burst index -1"), 1);
}

TEST(ParticleSystem, RateLoopsChildrenAndGameRandomnessUntouched) {
  Harness h;
  GameObject* root = h.Create("Effect");
  auto* parent = root->AddComponent<ParticleSystem>();
  parent->playOnAwake = false;
  parent->emissionRate = 60;  // one per frame at 60 fps
  parent->looping = true;
  parent->duration = 0.25f;
  parent->bursts = {{0, 5}};
  parent->startLifetime = 10;
  auto* child = h.Create("Sparks", root->transform())->AddComponent<ParticleSystem>();
  child->playOnAwake = false;
  child->emissionRate = 0;
  child->bursts = {{0, 2}};
  child->looping = false;

  Random::Seed(99);
  float expected = Random::Value();
  Random::Seed(99);

  parent->Play();  // with children
  EXPECT_TRUE(child->isPlaying());
  h.StepSeconds(0.9f);
  // 54 from the rate, and a burst of 5 at each of the four cycle starts (0, 0.25, 0.5, 0.75 s).
  EXPECT_NEAR(parent->particleCount(), 54 + 4 * 5, 1);
  EXPECT_EQ(child->particleCount(), 2);
  EXPECT_EQ(Random::Value(), expected);  // particles draw from their own generator
}
