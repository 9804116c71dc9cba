// Fades of world renderers: only the alpha moves, the tween dies with its renderer.
#include "engine/render/RenderTweens.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Ease.h"

using namespace engine;
using engine::testing::Harness;

namespace {

// Works for a renderer type that has a color and that Fade accepts. The three colour channels
// start at different values, so a fade that wrote or swapped one of them would show.
template <typename R>
void FadesAlphaOnly(Harness& h) {
  GameObject* o = h.Create("Faded");
  R* r = o->AddComponent<R>();
  r->color = Color(0.2f, 0.4f, 0.6f, 1);
  // Linear, so that half the time means half the alpha; the 0.02 tolerance is a little over one
  // frame.
  RenderTweens::Fade(r, 0, 1).SetEase(Ease::Linear);
  h.StepSeconds(0.5f);
  EXPECT_NEAR(r->color.a, 0.5f, 0.02f);
  // 1.1 s in total, past the 1 s fade, so the end value must be exactly 0.
  h.StepSeconds(0.6f);
  EXPECT_EQ(r->color.a, 0);
  EXPECT_EQ(r->color.r, 0.2f);
  EXPECT_EQ(r->color.g, 0.4f);
  EXPECT_EQ(r->color.b, 0.6f);
}

}  // namespace

TEST(RenderTweens, FadeMovesOnlyTheAlphaOfSpritesAndWorldTexts) {
  Harness h;
  FadesAlphaOnly<SpriteRenderer>(h);
  FadesAlphaOnly<WorldText>(h);
}

TEST(RenderTweens, FadeDiesWithItsRendererAndRefusesNone) {
  Harness h;
  h.ExpectLog(engine::LogLevel::Error, "RenderTweens::Fade: no target given");
  GameObject* o = h.Create("Faded");
  Tween fade = RenderTweens::Fade(o->AddComponent<SpriteRenderer>(), 0, 1);
  EXPECT_TRUE(fade.IsActive());
  Object::Destroy(o);
  h.Step(2);
  EXPECT_FALSE(fade.IsActive());

  // The cast names the renderer type, which a bare nullptr cannot. The returned tween can still be
  // asked whether it is active.
  EXPECT_FALSE(RenderTweens::Fade(static_cast<SpriteRenderer*>(nullptr), 0, 1).IsActive());
  EXPECT_EQ(h.errors("no target"), 1);
}
