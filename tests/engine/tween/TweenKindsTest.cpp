// Every kind of tween at its start, middle and end (linear ease, two steps of half the duration).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TweenFixture.h"

using namespace engine;

namespace {

using Values = std::vector<float>;
// The Of overloads flatten each type into a list of floats, so one comparison loop serves every
// case.
Values Of(Vector3 v) { return {v.x, v.y, v.z}; }
Values Of(Vector2 v) { return {v.x, v.y}; }
Values Of(Color c) { return {c.r, c.g, c.b, c.a}; }
// A rotation read as where it turns the x axis: robust across the 0/360 wrap of Euler angles.
Values Of(Quaternion q) { return Of(q * Vector3::right()); }

// The parent's offset makes world and local positions differ, so a tween that mixed up the two
// spaces would miss its expected values.
struct Rig {
  GameObject* parent;  // at world (10, 0, 0)
  GameObject* box;     // child of parent, at local (0, 0, 0)
  Probe* probe;
};

// One row of the table: make creates the tween on a fresh rig, read fetches what it wrote, and the
// three lists say what should be read at 0, 0.5 and 1 s.
struct KindCase {
  const char* name;
  std::function<Tween(Rig&)> make;
  std::function<Values(Rig&)> read;
  // The start is read before a frame has run, so it shows whether creating the tween writes
  // anything. Float from 2 to 10 still reads the probe's untouched 0, while ScaleFrom reads its
  // own start value.
  Values start, middle, end;
};

Transform* T(Rig& s) { return s.box->transform(); }

// Sine and cosine of 45 degrees: the x axis turned by 45 degrees about z is (h, h, 0).
const float h = 0.70710678f;

std::vector<KindCase> Cases() {
  return {
      {"To<float>",
       [](Rig& s) { return s.probe->TweenF(3, 1); },
       [](Rig& s) { return Values{s.probe->f}; },
       {0},
       {1.5f},
       {3}},
      {"To<int> rounds to even",
       [](Rig& s) {
         // Half way from 0 to 5 is 2.5, a tie that goes to the even neighbour 2 and not up to 3.
         return Tween::To<int>(
             s.probe, [p = s.probe] { return p->i; }, [p = s.probe](int v) { p->i = v; }, 5, 1);
       },
       [](Rig& s) { return Values{static_cast<float>(s.probe->i)}; },
       {0},
       {2},
       {5}},
      {"To<Vector2>",
       [](Rig& s) {
         // The lambdas copy the probe pointer out of the rig, so they hold no reference to the rig
         // itself.
         return Tween::To(
             s.probe, [p = s.probe] { return p->v2; }, [p = s.probe](Vector2 v) { p->v2 = v; }, Vector2{2, 4}, 1);
       },
       [](Rig& s) { return Of(s.probe->v2); },
       {0, 0},
       {1, 2},
       {2, 4}},
      {"To<Vector3>",
       [](Rig& s) {
         return Tween::To(
             s.probe, [p = s.probe] { return p->v3; }, [p = s.probe](Vector3 v) { p->v3 = v; }, Vector3{2, 4, 6}, 1);
       },
       [](Rig& s) { return Of(s.probe->v3); },
       {0, 0, 0},
       {1, 2, 3},
       {2, 4, 6}},
      {"To<Color>",
       [](Rig& s) {
         // Alpha is blended like the other channels, from 0 through 0.5 to 1.
         return Tween::To(
             s.probe, [p = s.probe] { return p->c; }, [p = s.probe](Color v) { p->c = v; }, Color{1, 0.5f, 0, 1}, 1);
       },
       [](Rig& s) { return Of(s.probe->c); },
       {0, 0, 0, 0},
       {0.5f, 0.25f, 0, 0.5f},
       {1, 0.5f, 0, 1}},
      {"To<Quaternion> along the shorter arc",
       [](Rig& s) {
         // A turn to 270 degrees is the same as one to -90, so the shorter way passes -45 degrees,
         // where the x axis points to (h, -h, 0).
         return Tween::To(
             s.probe, [p = s.probe] { return p->q; }, [p = s.probe](Quaternion v) { p->q = v; },
             Quaternion::Euler(0, 0, 270), 1);
       },
       [](Rig& s) { return Of(s.probe->q); },
       {1, 0, 0},
       {h, -h, 0},
       {0, -1, 0}},
      {"Float (virtual)",
       [](Rig& s) { return Tween::Float(2, 10, 1, [p = s.probe](float v) { p->f = v; }); },
       [](Rig& s) { return Values{s.probe->f}; },
       {0},
       {6},
       {10}},
      {"Int (virtual)",
       [](Rig& s) { return Tween::Int(10, 0, 1, [p = s.probe](int v) { p->i = v; }); },
       [](Rig& s) { return Values{static_cast<float>(s.probe->i)}; },
       {0},
       {5},
       {0}},
      {"Move (world)",
       [](Rig& s) {
         // The target is a world position: with the parent at x = 10, the box itself only moves
         // from 0 to 2 in local space.
         return TransformTween::Move(T(s), {12, 0, 0}, 1);
       },
       [](Rig& s) { return Of(T(s)->position()); },
       {10, 0, 0},
       {11, 0, 0},
       {12, 0, 0}},
      {"MoveLocal",
       [](Rig& s) {
         return TransformTween::MoveLocal(T(s), {2, 0, 0}, 1);
       },
       [](Rig& s) { return Of(T(s)->localPosition()); },
       {0, 0, 0},
       {1, 0, 0},
       {2, 0, 0}},
      {"MoveBy (world)",
       [](Rig& s) {
         // The offset is added to where the box stands, so x keeps the parent's 10 while y goes
         // down to -4.
         return TransformTween::MoveBy(T(s), {0, -4, 0}, 1);
       },
       [](Rig& s) { return Of(T(s)->position()); },
       {10, 0, 0},
       {10, -2, 0},
       {10, -4, 0}},
      {"Jump",
       [](Rig& s) {
         // The 2 is the height and the 1 after it the number of hops: x moves evenly while y rises
         // to 2 at half time and comes back to 0.
         return TransformTween::Jump(T(s), {14, 0, 0}, 2, 1, 1);
       },
       [](Rig& s) { return Of(T(s)->position()); },
       {10, 0, 0},
       {12, 2, 0},
       {14, 0, 0}},
      {"Jump twice lands between hops",
       [](Rig& s) {
         // With two hops each takes half the time, so at half time the box is on the ground,
         // midway between start and target.
         return TransformTween::Jump(T(s), {14, 0, 0}, 2, 2, 1);
       },
       [](Rig& s) { return Of(T(s)->position()); },
       {10, 0, 0},
       {12, 0, 0},
       {14, 0, 0}},
      {"Rotate (world, shortest)",
       [](Rig& s) {
         return TransformTween::Rotate(T(s), {0, 0, 90}, 1);
       },
       [](Rig& s) { return Of(T(s)->rotation()); },
       {1, 0, 0},
       {h, h, 0},
       {0, 1, 0}},
      {"RotateLocal Euler turns the long way",
       [](Rig& s) {
         // Euler mode blends the angle itself from 0 to 270, so half way is 135 degrees and the x
         // axis points to (-h, h, 0). The quaternion case above ends in the same place by the
         // other way round.
         return TransformTween::RotateLocal(T(s), {0, 0, 270}, 1, RotateMode::Euler);
       },
       [](Rig& s) { return Of(T(s)->localRotation()); },
       {1, 0, 0},
       {-h, h, 0},
       {0, -1, 0}},
      {"RotateLocal By 360",
       [](Rig& s) {
         // Start and end are the same orientation, so a blend between rotations would not move at
         // all; the half turn in the middle proves that the angle is what gets tweened.
         return TransformTween::RotateLocal(T(s), {0, 0, 360}, 1, RotateMode::By);
       },
       [](Rig& s) { return Of(T(s)->localRotation()); },
       {1, 0, 0},
       {-1, 0, 0},
       {1, 0, 0}},
      {"Scale (uniform)",
       [](Rig& s) { return TransformTween::Scale(T(s), 3.0f, 1); },
       [](Rig& s) { return Of(T(s)->localScale()); },
       {1, 1, 1},
       {2, 2, 2},
       {3, 3, 3}},
      {"Scale (vector)",
       [](Rig& s) {
         return TransformTween::Scale(T(s), Vector3{2, 3, 4}, 1);
       },
       [](Rig& s) { return Of(T(s)->localScale()); },
       {1, 1, 1},
       {1.5f, 2, 2.5f},
       {2, 3, 4}},
      {"ScaleBy",
       [](Rig& s) {
         // The argument is added and not multiplied: 1 + 1 = 2, 1 - 0.5 = 0.5, and a 0 leaves z at
         // 1.
         return TransformTween::ScaleBy(T(s), {1, -0.5f, 0}, 1);
       },
       [](Rig& s) { return Of(T(s)->localScale()); },
       {1, 1, 1},
       {1.5f, 0.75f, 1},
       {2, 0.5f, 1}},
      {"ScaleFrom writes the start at once",
       [](Rig& s) { return TransformTween::ScaleFrom(T(s), 0.0f, 1); },
       [](Rig& s) { return Of(T(s)->localScale()); },
       {0, 0, 0},
       {0.5f, 0.5f, 0.5f},
       {1, 1, 1}},
      {"PunchScale returns to the start",
       [](Rig& s) {
         // At half time the scale is off by half the punch: 1 + 0.5, 1 + 1 and 1 + 0. The end
         // value is the start value again.
         return TransformTween::PunchScale(T(s), {1, 2, 0}, 1, 1, 1);
       },
       [](Rig& s) { return Of(T(s)->localScale()); },
       {1, 1, 1},
       {1.5f, 2, 1},
       {1, 1, 1}},
  };
}

}  // namespace

TEST(TweenKinds, ValueAtStartMiddleAndEnd) {
  for (const KindCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    // A harness per case, so objects, tweens and log lines of one case cannot reach the next.
    engine::testing::Harness harness;
    GameObject* parent = harness.Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    GameObject* box = harness.Create("Box", parent->transform());
    Rig s{parent, box, box->AddComponent<Probe>()};

    // Set after the tween is made so that it replaces the default ease; the middle values in the
    // table hold only for linear progress.
    Tween t = c.make(s).SetEase(Ease::Linear);
    ASSERT_TRUE(t.IsActive());
    auto expect = [&](const Values& want, const char* when) {
      Values got = c.read(s);
      // ASSERT returns only from this lambda: a wrong size keeps the loop below from reading past
      // the end, but the rest of the case still runs.
      ASSERT_EQ(got.size(), want.size()) << when;
      for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4f) << when << " [" << i << "]";
    };
    expect(c.start, "start");
    harness.Step(1, 0.5f);
    expect(c.middle, "middle");
    EXPECT_TRUE(t.IsActive());
    harness.Step(1, 0.5f);
    expect(c.end, "end");
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(harness.CountLog(LogLevel::Warning) + harness.errors(), 0) << harness.LogText();
  }
}

TEST_F(TweenTest, TheLastStepWritesTheExactEndValueInTheFrameItIsReached) {
  probe->f = 0.1f;
  bool done = false;
  probe->TweenF(0.7f, 0.3f).OnComplete([&] { done = true; });  // default ease
  // 17 frames are about 0.283 s, just short of the 0.3 s duration.
  for (int frame = 1; frame <= 17; ++frame) Step(1.0f / 60);
  EXPECT_FALSE(done);
  EXPECT_NE(probe->f, 0.7f);
  Step(1.0f / 60);  // 18 frames: 0.3 s reached
  EXPECT_TRUE(done);
  // Compared exactly: adding a scaled difference to 0.1 may miss 0.7 by a rounding error, so the
  // last step has to write the end value itself.
  EXPECT_EQ(probe->f, 0.7f);

  // A Back ease overshoots on the way and still lands exactly.
  box->transform()->SetLocalScale({0.3f, 0.3f, 0.3f});
  TransformTween::Scale(box->transform(), 1.1f, 0.25f).SetEase(Ease::OutBack);
  // Six steps make 0.222 s and the seventh 0.259 s, so the end falls inside a frame and the excess
  // time must not carry the scale beyond its target.
  for (int frame = 0; frame < 7; ++frame) Step(0.037f);
  EXPECT_EQ(box->transform()->localScale(), (Vector3{1.1f, 1.1f, 1.1f}));
}

TEST_F(TweenTest, TheFirstStepTakesTheWholeFrameAndTheStartIsReadWhenTheTweenBegins) {
  probe->TweenF(10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  probe->f = 4;  // changed during the delay: the tween starts from here
  Step(0.25f);
  EXPECT_EQ(probe->f, 4);
  Step(0.5f);  // 0.25 s past the delay
  EXPECT_NEAR(probe->f, 4 + 6 * 0.25f, 1e-5f);

  probe->f = 0;
  Probe* other = box->AddComponent<Probe>();
  // The second probe has its own value, so the first tween, which is still running, cannot disturb
  // this check.
  other->TweenF(1, 1).SetEase(Ease::Linear);
  Step(0.5f);  // no first tick swallowed: made before the frame, it moves by the whole frame
  EXPECT_NEAR(other->f, 0.5f, 1e-6f);
}

TEST_F(TweenTest, SpeedBasedDurationIsTheDistanceOverTheSpeedAtStart) {
  float value = 0;
  bool done = false;
  // When speed based, the third argument is a speed and not a time: a distance of 10 at 5 per
  // second takes 2 s.
  Tween::Float(2, 12, 5, [&](float v) { value = v; }).SetSpeedBased().SetEase(Ease::Linear).OnComplete([&] {
    done = true;
  });
  Step(1);
  EXPECT_NEAR(value, 7, 1e-5f);  // 10 units at 5/s: half way after 1 s
  // At 1.99 s the tween must still be running; the last hundredth completes it.
  Step(0.99f);
  EXPECT_FALSE(done);
  Step(0.01f);
  EXPECT_TRUE(done);
  EXPECT_EQ(value, 12);

  // For a target tween the distance is measured from where it stands when it begins.
  box->transform()->SetPosition({0, 0, 0});
  TransformTween::Move(box->transform(), {0, 10, 0}, 4).SetSpeedBased().SetDelay(1).SetEase(Ease::Linear);
  // Moved during the delay, so the distance is 8 and the run takes 2 s. Measured at creation it
  // would be 10 and 2.5 s, and the check one second into the run would fail.
  box->transform()->SetPosition({0, 2, 0});
  Step(1);
  Step(1);
  EXPECT_NEAR(box->transform()->position().y, 6, 1e-5f);  // 8 units at 4/s
  Step(1);
  EXPECT_EQ(box->transform()->position().y, 10);
}

TEST_F(TweenTest, ACurveEaseShapesProgressAndItsLastValueIsShown) {
  // The spinner: local z by 360 along an S-curve, restarting for ever.
  Transform* tr = box->transform();
  TransformTween::RotateLocal(tr, {0, 0, 360}, 1, RotateMode::By)
      .SetEase(AnimationCurve::EaseInOut(0, 0, 1, 1))
      .SetLoops(-1);
  Step(0.25f);
  // The curve is flat at both ends, which gives 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 =
  // 0.15625 of the turn, or 56.25 degrees.
  EXPECT_NEAR(tr->localEulerAngles().z, 360 * 0.15625f, 1e-3f);
  Step(1);  // a quarter into the second turn
  EXPECT_NEAR(tr->localEulerAngles().z, 360 * 0.15625f, 1e-3f);

  // A there-and-back curve ends where it started, and a plain ease replaces a curve.
  AnimationCurve bump({Keyframe{0, 0, 0, 0}, Keyframe{0.5f, 1, 0, 0}, Keyframe{1, 0, 0, 0}});
  probe->TweenF(4, 1).SetEase(bump);
  Step(0.5f);
  EXPECT_EQ(probe->f, 4);
  Step(0.5f);
  // The end follows the curve's last value: progress is back at 0, so the tween finishes at 0 and
  // is not forced to 4.
  EXPECT_EQ(probe->f, 0);
  probe->TweenF(4, 1).SetEase(bump).SetEase(Ease::Linear);
  // At half time the bump would show 4 and the linear ease shows 2, so this tells which of the two
  // is in use.
  Step(0.5f);
  EXPECT_NEAR(probe->f, 2, 1e-6f);
}
