/*
 * Pins down the conventions of the math library that other code relies on: handedness and order of
 * rotations, degenerate input, clamping, angle ranges, rounding, curves, easings, colour texts and
 * random numbers. Most tests feed constants straight into free functions and compare with values
 * worked out by hand. Exact comparison is used where a result must be precisely a given value, and
 * a tolerance where rounding is expected.
 */
#include "engine/math/Math.h"

#include <gmock/gmock.h>

#include <limits>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Random.h"

namespace drevomil {
namespace {

constexpr float kTolerance = 1e-4f;

MATCHER_P(IsNear, expected, "") { return Distance(arg, expected) < kTolerance; }

TEST(MathTest, EulerAnglesTurnZThenXThenYInALeftHandedSpace) {
  EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight)) << "a positive yaw turns forward toward right";
  EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp)) << "a positive pitch looks down";
  EXPECT_THAT(Euler(0, 0, 90) * kRight, IsNear(kUp));
  // Roll first, then pitch, then yaw: the right axis, rolled up, is then turned by the yaw.
  EXPECT_THAT(Euler(0, 90, 90) * kRight, IsNear(kUp));
  // Pitch turns up into forward, then yaw turns forward into right. With yaw first, up would stay
  // as it is and end as forward, so this line fixes the order.
  EXPECT_THAT(Euler(90, 90, 0) * kUp, IsNear(kRight));

  struct Case {
    Vector3 authored;
    Vector3 readBack;
  };
  // Angles are read back between 0 and 360, so -10 returns as 350 and 720 as 0. At a pitch of 90,
  // yaw and roll turn about the same axis, and the whole turn is expected in yaw.
  for (const auto& [authored, readBack] :
       {Case{{10, 20, 30}, {10, 20, 30}}, Case{{-10, -20, -30}, {350, 340, 330}},
        Case{{0, 720, 0}, {0, 0, 0}}, Case{{0, -90, 0}, {0, 270, 0}}, Case{{90, 30, 0}, {90, 30, 0}},
        Case{{0, 0, 0}, {0, 0, 0}}}) {
    const Vector3 angles = EulerAngles(Euler(authored));
    EXPECT_THAT(angles, IsNear(readBack)) << authored.x << " " << authored.y << " " << authored.z;
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(angles[axis], 0);
      EXPECT_LT(angles[axis], 360);
    }
  }
}

TEST(MathTest, WhatHasNoDirectionGivesZeroOrNoRotationNeverNaN) {
  // A length of 1e-7 counts as no length. Dividing by it would blow rounding noise up into a
  // direction.
  EXPECT_EQ(Normalized(Vector3(1e-7f, 0, 0)), kZero);
  EXPECT_EQ(Normalized(Vector2(0, 0)), Vector2(0, 0));
  EXPECT_EQ(LookRotation(kZero), kNoRotation);
  EXPECT_EQ(AngleAxis(30, kZero), kNoRotation);
  EXPECT_EQ(Angle(kZero, kUp), 0);
  // Looking straight up or down runs parallel to the usual up vector, so a cross product with it
  // vanishes. A valid rotation is still required.
  EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp));
  EXPECT_THAT(LookRotation(-kUp) * kForward, IsNear(-kUp));
  EXPECT_THAT(LookRotation(kRight) * kUp, IsNear(kUp));
  EXPECT_EQ(Normalized(Quaternion(0, 0, 0, 0)), kNoRotation);
  EXPECT_EQ(ClampLength(kZero, 1), kZero);
}

TEST(MathTest, BlendsClampTheirFactor) {
  EXPECT_EQ(Lerp(2.f, 4.f, 1.5f), 4);
  EXPECT_EQ(Lerp(2.f, 4.f, -1.f), 2);
  // The unclamped form goes on past the end: 2 + 2 * 1.5 = 5, where the clamped one stops at 4.
  EXPECT_EQ(LerpUnclamped(2.f, 4.f, 1.5f), 5);
  EXPECT_EQ(InverseLerp(2, 4, 5), 1);
  // Equal ends would mean dividing by zero, so the result is defined as 0.
  EXPECT_EQ(InverseLerp(2, 2, 5), 0);
  EXPECT_THAT(Slerp(kNoRotation, Euler(0, 90, 0), 2) * kForward, IsNear(kRight));
  EXPECT_THAT(Lerp(kNoRotation, Euler(0, 90, 0), -1) * kForward, IsNear(kForward));
  EXPECT_EQ(Clamp(5, 10, 0), 10) << "crossed bounds: the lower one first";
}

TEST(MathTest, AnglesAndStepsComeOutInTheirRanges) {
  // The difference of -340 is taken the short way round, as +20. Of the two names for a half turn
  // the positive one is chosen, so the range includes 180 but not -180.
  EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
  EXPECT_FLOAT_EQ(DeltaAngle(0, 180), 180);
  EXPECT_FLOAT_EQ(DeltaAngle(0, -180), 180);
  // A plain remainder would keep the sign and give -1.
  EXPECT_FLOAT_EQ(Repeat(-1, 360), 359);
  EXPECT_FLOAT_EQ(Repeat(720, 360), 0);
  EXPECT_FLOAT_EQ(SignedAngle(kForward, kRight, kUp), 90);
  EXPECT_FLOAT_EQ(SignedAngle(kForward, -kRight, kUp), -90);
  EXPECT_NEAR(Angle(Euler(0, 30, 0), Euler(0, 100, 0)), 70, kTolerance);
  EXPECT_NEAR(Angle(RotateTowards(kNoRotation, Euler(0, 100, 0), 30), kNoRotation), 30, kTolerance);
  // When the allowed step covers the remaining angle, the target itself comes back, which is why
  // exact equality holds here.
  EXPECT_EQ(RotateTowards(kNoRotation, Euler(0, 10, 0), 30), Euler(0, 10, 0));
  EXPECT_EQ(MoveTowards(1.f, 5.f, 3), 4);
  EXPECT_EQ(MoveTowards(1.f, 2.f, 3), 2);
  EXPECT_THAT(MoveTowards(kZero, Vector3(10, 0, 0), 4), IsNear(Vector3(4, 0, 0)));
  EXPECT_THAT(ClampLength(Vector3(3, 4, 0), 1), IsNear(Vector3(0.6f, 0.8f, 0)));
}

TEST(MathTest, ConversionsToIntegersStopAtTheLimits) {
  // Halves go to the even neighbour: 2.5 down to 2, 3.5 up to 4.
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(3.5), 4);
  EXPECT_EQ(FloorToInt(-0.5), -1);
  EXPECT_EQ(CeilToInt(0.1), 1);
  // Casting a double that does not fit into int is undefined behaviour in C++, so the limits, and
  // 0 for NaN, have to be handled before the cast.
  EXPECT_EQ(TruncateToInt(1e20), std::numeric_limits<int>::max());
  EXPECT_EQ(TruncateToInt(-1e20), std::numeric_limits<int>::min());
  EXPECT_EQ(TruncateToInt(std::nan("")), 0);
}

TEST(MathTest, ACurvePassesThroughItsKeysAndIsLevelBeyondThem) {
  EXPECT_EQ(Curve().Evaluate(3), 0);
  // Keys without a slope are joined by a straight line: halfway between 1 and 5 lies 3.
  const Curve straight({{0, 1}, {2, 5}});
  EXPECT_EQ(straight.Evaluate(-1), 1);
  EXPECT_EQ(straight.Evaluate(1), 3);
  EXPECT_EQ(straight.Evaluate(9), 5);

  // Flat at both ends, it eases in and out, and passes the middle at the middle.
  const Curve smooth({{0, 0, 0.f}, {1, 1, 0.f}});
  EXPECT_LT(smooth.Evaluate(0.1f), 0.1f);
  EXPECT_GT(smooth.Evaluate(0.9f), 0.9f);
  EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, kTolerance);
  const float step = 1e-3f;
  // Measures the slope at the first key from a small difference. An ease of the form 3t² - 2t³
  // would give about 0.003, well within the bound.
  EXPECT_NEAR((smooth.Evaluate(step) - smooth.Evaluate(0)) / step, 0, 1e-2);
  const Curve sloped({{0, 0, 2.f}, {1, 0}});
  EXPECT_NEAR((sloped.Evaluate(step) - sloped.Evaluate(0)) / step, 2, 1e-2);
}

TEST(MathTest, EasingsRunFromZeroToOne) {
  for (const Ease ease : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad,
                          Ease::OutQuad, Ease::InOutQuad, Ease::OutCubic, Ease::InBack, Ease::OutBack}) {
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_EQ(Eased(ease, -1), 0);
    EXPECT_EQ(Eased(ease, 0), 0);
    // Just short of the end the value must already be close to 1, so that the clamp at 1 causes no
    // visible jump.
    EXPECT_NEAR(Eased(ease, 0.999999f), 1, 1e-4);
    EXPECT_EQ(Eased(ease, 1), 1);
    EXPECT_EQ(Eased(ease, 2), 1);
  }
  EXPECT_LT(Eased(Ease::InBack, 0.2f), 0) << "it draws back first";
  EXPECT_GT(Eased(Ease::OutBack, 0.8f), 1) << "it overshoots";
}

TEST(MathTest, ColoursAreReadFromHtmlTexts) {
  struct Case {
    const char* text;
    std::optional<Color> color;
  };
  // A short form doubles its digits, so 8 stands for 88, which is 136/255 or 8/15. In the long
  // form 33 is 51/255, exactly 0.2. "#-12" has the right length, but a sign is not a hex digit,
  // and a name has to match as a whole.
  const Case cases[] = {
      {"#f00", Color{1, 0, 0, 1}},
      {"#F008", Color{1, 0, 0, 8 / 15.f}},
      {"#336699", Color{0.2f, 0.4f, 0.6f, 1}},
      {"#33669900", Color{0.2f, 0.4f, 0.6f, 0}},
      {"Red", Color{1, 0, 0, 1}},
      {"grey", Color{128 / 255.f, 128 / 255.f, 128 / 255.f, 1}},
      {"#12", std::nullopt},
      {"#12345", std::nullopt},
      {"#ggg", std::nullopt},
      {"#-12", std::nullopt},
      {"reddish", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, color] : cases) EXPECT_EQ(Color::Parse(text), color) << text;
}

TEST(RandomTest, TheSequenceIsTheSameForASeedOnEveryPlatform) {
  // The first outputs of the published sequence for seed 0.
  RandomGenerator generator(0);
  EXPECT_EQ(generator.Bits(), 0xe220a8397b1dcdafu);
  EXPECT_EQ(generator.Bits(), 0x6e789e6aa1b965f4u);
  RandomGenerator same(42);
  RandomGenerator again(42);
  // The generators share no state, so drawing from them in turn must not make them diverge.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(same.Range(0.f, 1.f), again.Range(0.f, 1.f));
}

TEST(RandomTest, RangesKeepToTheirBounds) {
  RandomGenerator generator(7);
  std::vector<int> counts(3);
  for (int i = 0; i < 3000; ++i) {
    const int value = generator.Range(0, 3);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 3);
    ++counts[value];
    const float number = generator.Range(-2.f, 2.f);
    // Unlike the integer range, the float range may return its upper end.
    ASSERT_GE(number, -2);
    ASSERT_LE(number, 2);
  }
  // About 1000 draws per value are expected, with a spread of roughly 26. The seed is fixed, so
  // the outcome does not vary between runs.
  EXPECT_THAT(counts, testing::Each(testing::Gt(900)));
  EXPECT_EQ(generator.Range(5, 5), 5) << "an empty range gives its lower end";
  EXPECT_EQ(generator.Range(5, 2), 5);
  EXPECT_EQ(generator.Range(2.f, 2.f), 2);
  // The width of this range is 2^32 - 1, which overflows int if computed as a signed difference.
  const int wide = generator.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  EXPECT_LT(wide, std::numeric_limits<int>::max());

  for (int i = 0; i < 100; ++i) {
    EXPECT_NEAR(Length(generator.OnUnitSphere()), 1, kTolerance);
    EXPECT_LE(Length(generator.InsideUnitSphere()), 1 + kTolerance);
    EXPECT_LE(Length(generator.InsideUnitCircle()), 1 + kTolerance);
  }
}

}  // namespace
}  // namespace drevomil
