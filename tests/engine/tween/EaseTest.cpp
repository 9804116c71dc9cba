/*
 * Checks the easing functions as plain calls, without a tween or a running engine. One test holds
 * every ease to exact values at and beyond both ends, a second compares chosen points inside the
 * range with known results, and a third takes each name to text and back. The first and last walk
 * the enum by number, so they depend on the eases being numbered from 0 to kEaseCount - 1 without
 * gaps.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

using engine::ApplyEase;
using engine::Ease;

TEST(Ease, EveryEaseIsExactAtBothEndsAndClampsOutside) {
  for (int i = 0; i < engine::kEaseCount; ++i) {
    Ease e = static_cast<Ease>(i);
    // Compared exactly because a bare formula can miss its end: 2^(10(t - 1)) gives about 0.001 at
    // t = 0, not 0.
    EXPECT_EQ(ApplyEase(e, 0), 0.0f) << engine::ToString(e);
    EXPECT_EQ(ApplyEase(e, 1), 1.0f) << engine::ToString(e);
    EXPECT_EQ(ApplyEase(e, -0.5f), 0.0f) << engine::ToString(e);
    EXPECT_EQ(ApplyEase(e, 2), 1.0f) << engine::ToString(e);
  }
}

TEST(Ease, KnownValuesInBetween) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // An In-Out ease is its In ease at double speed and half height, then the mirror image:
  // InOutQuad at 0.25 is 0.5 * 0.5 / 2 = 0.125, and at 0.75 it is 1 - 0.125 = 0.875. Back and
  // Elastic leave the 0 to 1 range on the way, so results must not be clamped.
  const Case cases[] = {
      {Ease::Linear, 0.5f, 0.5f},          {Ease::InSine, 0.5f, 0.29289322f},     {Ease::OutSine, 0.5f, 0.70710678f},
      {Ease::InOutSine, 0.5f, 0.5f},       {Ease::InOutSine, 0.25f, 0.14644661f}, {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.5f, 0.5f},         {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::InCubic, 0.5f, 0.125f},         {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},  {Ease::InOutCubic, 0.75f, 0.9375f},    {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},     {Ease::InOutQuart, 0.25f, 0.03125f},   {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},    {Ease::InOutQuint, 0.25f, 0.015625f},  {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InOutExpo, 0.5f, 0.5f},         {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InCirc, 0.5f, 0.13397460f},   {Ease::OutCirc, 0.5f, 0.86602540f},    {Ease::InOutCirc, 0.5f, 0.5f},
      {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},     {Ease::InOutBack, 0.5f, 0.5f},
      {Ease::InElastic, 0.5f, -0.015625f}, {Ease::OutElastic, 0.5f, 1.015625f},   {Ease::InOutElastic, 0.5f, 0.5f},
      {Ease::InBounce, 0.5f, 0.234375f},   {Ease::OutBounce, 0.5f, 0.765625f},    {Ease::OutBounce, 1 / 2.75f, 1.0f},
      {Ease::InOutBounce, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ApplyEase(c.ease, c.t), c.expected, 2e-6f) << engine::ToString(c.ease) << " at " << c.t;
  }
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreReported) {
  for (int i = 0; i < engine::kEaseCount; ++i) {
    Ease e = static_cast<Ease>(i);
    // The round trip also proves the names distinct, since two eases sharing one could not both
    // come back as themselves.
    ASSERT_EQ(engine::EaseFromName(engine::ToString(e)), e) << engine::ToString(e);
  }
  EXPECT_STREQ(engine::ToString(Ease::InOutQuad), "InOutQuad");
  EXPECT_STREQ(engine::ToString(static_cast<Ease>(999)), "?");
  EXPECT_EQ(engine::EaseFromName("inoutquad"), std::nullopt);  // names are exact
  EXPECT_EQ(engine::EaseFromName(""), std::nullopt);
  EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}
