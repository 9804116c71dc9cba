/*
 * Pins down what an AnimationCurve evaluates to on its keys, between them, outside them, and with
 * too few keys to interpolate. Curves come from the Linear and EaseInOut factories or from
 * explicit Keyframe lists, and Evaluate is compared with values worked out by hand. Interpolated
 * values get a small tolerance.
 */
#include "engine/core/Curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::AnimationCurve;
using engine::Keyframe;

TEST(Curve, FactoriesHitTheirEndsAndShapeTheMiddle) {
  struct Case {
    const char* name;
    AnimationCurve curve;
    float t, expected;
  };
  // The ease over [1,3] follows 3s^2 - 2s^3: t = 1.5 gives s = 0.25 and 0.1875 - 0.03125 =
  // 0.15625, and t = 2.5 mirrors it to 0.84375.
  const Case cases[] = {
      {"linear start", AnimationCurve::Linear(0, 2, 4, 10), 0, 2},
      {"linear quarter", AnimationCurve::Linear(0, 2, 4, 10), 1, 4},
      {"linear middle", AnimationCurve::Linear(0, 2, 4, 10), 2, 6},
      {"linear end", AnimationCurve::Linear(0, 2, 4, 10), 4, 10},
      {"ease start", AnimationCurve::EaseInOut(1, 0, 3, 1), 1, 0},
      {"ease quarter (slow start)", AnimationCurve::EaseInOut(1, 0, 3, 1), 1.5f, 0.15625f},
      {"ease middle", AnimationCurve::EaseInOut(1, 0, 3, 1), 2, 0.5f},
      {"ease three quarters", AnimationCurve::EaseInOut(1, 0, 3, 1), 2.5f, 0.84375f},
      {"ease end", AnimationCurve::EaseInOut(1, 0, 3, 1), 3, 1},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-6f) << c.name;
}

TEST(Curve, ClampsOutsideTheKeysAndHandlesDegenerateCurves) {
  AnimationCurve line = AnimationCurve::Linear(0, 2, 4, 10);
  EXPECT_EQ(line.Evaluate(-5), 2);
  EXPECT_EQ(line.Evaluate(100), 10);

  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
  // One key makes no segment, so its slopes of 3 must not extrapolate: both sides hold its 7.
  AnimationCurve single({Keyframe{1, 7, 3, 3}});
  EXPECT_EQ(single.Evaluate(-1), 7);
  EXPECT_EQ(single.Evaluate(5), 7);
  EXPECT_EQ(AnimationCurve::Linear(2, 1, 2, 5).Evaluate(2), 5);  // zero-length: one key at the end value
}

TEST(Curve, KeysAreSortedAndEachSegmentUsesItsOwnTangents) {
  // Given out of order; the middle key has a slope of 2 on both sides.
  AnimationCurve curve({Keyframe{2, 4, 0, 0}, Keyframe{0, 0, 0, 0}, Keyframe{1, 1, 2, 2}});
  ASSERT_EQ(curve.length(), 3);
  EXPECT_EQ(curve.keys()[0].time, 0);
  EXPECT_EQ(curve.keys()[2].time, 2);
  EXPECT_EQ(curve.Evaluate(1), 1);  // exactly on a key
  // Hermite at s = 0.5 of [0,1]: 0.5 * v1 - 0.125 * span * in1 = 0.5 - 0.25.
  EXPECT_NEAR(curve.Evaluate(0.5f), 0.25f, 1e-6f);
  // Of [1,2]: 0.5 * (1 + 4) + 0.125 * out0 = 2.5 + 0.25.
  EXPECT_NEAR(curve.Evaluate(1.5f), 2.75f, 1e-6f);

  // The new key sorts in between those at 1 and 2, so its index is 2, not the end.
  int at = curve.AddKey(Keyframe{1.5f, 9, 0, 0});
  EXPECT_EQ(at, 2);
  EXPECT_EQ(curve.Evaluate(1.5f), 9);
}

TEST(Curve, AnInfiniteTangentMakesAStep) {
  float inf = std::numeric_limits<float>::infinity();
  // Put through the Hermite formula, an infinite tangent would give infinity or NaN, so the
  // segment holds its left value 1 right up to the key at time 1.
  AnimationCurve step({Keyframe{0, 1, 0, inf}, Keyframe{1, 5, inf, 0}});
  EXPECT_EQ(step.Evaluate(0.99f), 1);
  EXPECT_EQ(step.Evaluate(1), 5);
  EXPECT_FALSE(std::isnan(step.Evaluate(0.5f)));
}
