// UI tween shortcuts at their start, middle and end, and the authored tween animation's controls.
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenAnimation.h"
#include "engine/ui/UiTweens.h"

namespace uitest {
namespace {

using engine::Ease;
using engine::Tween;
using engine::UiTweens;

// Checks tweens by stepping time in quarter seconds and reading the animated value in between, so
// two steps are the middle of a one-second tween and four are its end. The shortcuts run from a
// table whose entries each start a tween and hand back a reader for its value. The other tests
// cover a tween whose target is destroyed or null, and a TweenAnimation component taken through
// its controls.
constexpr float kQuarter = 0.25f;

class UiTweenFixture : public UiFixture {};

// One table row. The reader returned by start holds a raw pointer to the component it reads, so it
// must not be called once that component's object is destroyed.
struct Shortcut {
  const char* name;
  // Builds the target and starts a one-second linear tween on it; returns a reader of the value.
  std::function<std::function<float()>(UiTweenFixture&, engine::Image&)> start;
  // Expected readings at 0 s, 0.5 s and 1 s.
  float from, middle, to;
};

TEST_F(UiTweenFixture, ShortcutsAtStartMiddleAndEnd) {
  const Shortcut cases[] = {
      {"AnchorPos x",
       [](UiTweenFixture&, engine::Image& i) {
         auto* rt = i.rectTransform();
         UiTweens::AnchorPos(rt, {300, 40}, 1).SetEase(Ease::Linear);
         return std::function<float()>([rt] { return rt->anchoredPosition().x; });
       },
       100, 200, 300},
      {"AnchorPosY",
       [](UiTweenFixture&, engine::Image& i) {
         auto* rt = i.rectTransform();
         UiTweens::AnchorPosY(rt, 0, 1).SetEase(Ease::Linear);
         // Summing both axes also catches a change of x: 100 + 200 at the start, 100 + 100
         // halfway, 100 + 0 at the end.
         return std::function<float()>([rt] { return rt->anchoredPosition().y + rt->anchoredPosition().x; });
       },
       300, 200, 100},  // y 200 -> 0 with x staying 100
      {"Fade of a group",
       [](UiTweenFixture&, engine::Image& i) {
         auto* g = i.gameObject()->AddComponent<engine::CanvasGroup>();
         UiTweens::Fade(g, 0, 1).SetEase(Ease::Linear);
         return std::function<float()>([g] { return g->alpha; });
       },
       1, 0.5f, 0},
      {"Fade of an image colour",
       [](UiTweenFixture&, engine::Image& i) {
         engine::Image* image = &i;
         UiTweens::Fade(image, 0.2f, 1).SetEase(Ease::Linear);
         return std::function<float()>([image] { return image->color.a; });
       },
       1, 0.6f, 0.2f},
      {"Fade of a text",
       [](UiTweenFixture& f, engine::Image&) {
         // The label is a child of the canvas, not of the target panel, so destroying the panel
         // after the case leaves it in place.
         auto* t = f.Box("label", {0, 0, 10, 10})->gameObject()->AddComponent<engine::Text>();
         UiTweens::Fade(t, 0, 1).SetEase(Ease::Linear);
         return std::function<float()>([t] { return t->color.a; });
       },
       1, 0.5f, 0},
      {"FillAmount",
       [](UiTweenFixture&, engine::Image& i) {
         engine::Image* image = &i;
         // Set before the tween starts, because the tween runs from the value it finds.
         image->SetFillAmount(0);
         UiTweens::FillAmount(image, 1, 1).SetEase(Ease::Linear);
         return std::function<float()>([image] { return image->fillAmount(); });
       },
       0, 0.5f, 1},
      {"VerticalScroll",
       [](UiTweenFixture& f, engine::Image& i) {
         auto* scroll = i.gameObject()->AddComponent<engine::ScrollRect>();
         // The content is 500 high in a 200 high panel. Its lower edge sits on the panel's, which
         // reads as position 0.
         scroll->content = f.Box("content", {0, 0, 400, 500}, i.gameObject());  // 300 of range
         UiTweens::VerticalScroll(scroll, 1, 1).SetEase(Ease::Linear);
         return std::function<float()>([scroll] { return scroll->verticalNormalizedPosition(); });
       },
       0, 0.5f, 1},
  };
  for (const Shortcut& c : cases) {
    SCOPED_TRACE(c.name);
    auto* image = Panel("target", {100, 200, 400, 200});
    auto read = c.start(*this, *image);
    // Read before any step: starting a tween must not move the value yet.
    EXPECT_FLOAT_EQ(read(), c.from);
    h.Step(2, kQuarter);
    EXPECT_FLOAT_EQ(read(), c.middle);
    h.Step(2, kQuarter);
    EXPECT_FLOAT_EQ(read(), c.to);
    // A step past the end, at 1.25 s, must neither overshoot nor reset the value.
    h.Step(1, kQuarter);
    EXPECT_FLOAT_EQ(read(), c.to) << "ended";
    // Each case builds its own panel; this one is destroyed and a step run before the next is
    // made.
    engine::Object::Destroy(image->gameObject());
    h.Step();
  }
}

TEST_F(UiTweenFixture, ATweenDiesWithItsTarget) {
  h.ExpectLog(engine::LogLevel::Error, "UiTweens::FillAmount: no target given");
  auto* image = Panel("target", {0, 0, 10, 10});
  Tween t = UiTweens::FillAmount(image, 0, 1);
  engine::Object::Destroy(image->gameObject());
  // Only half of the one-second tween has been stepped, so it is inactive because its target is
  // gone, not because it ran out.
  h.Step(2, kQuarter);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(UiTweens::FillAmount(nullptr, 0, 1).IsActive());
  // Exactly one error: the null target logs it, while the destroyed target ends its tween without
  // this message.
  EXPECT_EQ(h.errors("no target"), 1);
}

TEST_F(UiTweenFixture, TweenAnimationRestartRewindPause) {
  auto* box = Box("pulse", {0, 0, 100, 100});
  box->gameObject()->SetActive(false);  // as content is loaded: fields first, then enabled
  auto* anim = box->gameObject()->AddComponent<engine::TweenAnimation>();
  anim->kind = engine::TweenAnimationKind::Scale;
  anim->useFrom = true;
  anim->from = {1, 1, 1};
  anim->to = {2, 2, 2};
  anim->ease = Ease::Linear;
  auto scale = [&] { return box->transform()->localScale().x; };
  box->gameObject()->SetActive(true);  // plays on enable
  h.Step(2, kQuarter);
  EXPECT_FLOAT_EQ(scale(), 1.5f);

  anim->Pause();
  h.Step(2, kQuarter);
  EXPECT_FLOAT_EQ(scale(), 1.5f);
  // Play resumes where Pause stopped: the half second spent paused does not count, so one more
  // quarter gives 1.75.
  anim->Play();
  h.Step(1, kQuarter);
  EXPECT_FLOAT_EQ(scale(), 1.75f);

  // Rewind puts the start value back at once, without a step.
  anim->Rewind();
  EXPECT_FLOAT_EQ(scale(), 1);
  h.Step(2, kQuarter);
  EXPECT_FLOAT_EQ(scale(), 1) << "rewound means paused";

  anim->Restart();
  h.Step(2, kQuarter);
  EXPECT_FLOAT_EQ(scale(), 1.5f);
  // Five quarters since Restart, so the one-second tween has passed its end and holds the final
  // value.
  h.Step(3, kQuarter);
  EXPECT_FLOAT_EQ(scale(), 2);
  EXPECT_FALSE(anim->tween().IsActive());
  anim->Rewind();  // after the end: back to where it began
  EXPECT_FLOAT_EQ(scale(), 1);

  box->gameObject()->SetActive(false);
  box->gameObject()->SetActive(true);  // plays again on enable
  h.Step(2, kQuarter);
  EXPECT_FLOAT_EQ(scale(), 1.5f);
}

TEST_F(UiTweenFixture, TweenAnimationNeedsItsComponent) {
  h.ExpectLog(engine::LogLevel::Error, "a AnchorPos animation needs a RectTransform");
  auto* o = h.Create("bare", canvas->transform());
  // The object is already active, so the failed start is logged as the component is added, with no
  // step needed.
  auto* anim = o->AddComponent<engine::TweenAnimation>();  // AnchorPos without a RectTransform
  EXPECT_FALSE(anim->tween().IsActive());
  EXPECT_EQ(h.errors("needs a RectTransform"), 1) << h.LogText();
}

}  // namespace
}  // namespace uitest
