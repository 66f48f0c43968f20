/*
 * Compares easing functions with known values at a few points of progress, then checks their shape
 * parameters, clamping and names. One table drives both the value test and the name test, so an
 * entry added there is covered by both.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/tween/Ease.h"

namespace platform {
namespace {

struct EaseCase {
    Ease ease;
    float atZero;
    float atHalf;
    float atOne;
};

// In and Out partners mirror each other, so their middle values add up to 1, as with 0.234375 and
// 0.765625 for the bounce. The InOut forms cross 0.5 in the middle. The array size has to grow
// with a new entry.
constexpr std::array<EaseCase, 20> Cases{{
    {Ease::Linear, 0.0f, 0.5f, 1.0f},          {Ease::InSine, 0.0f, 0.29289322f, 1.0f},
    {Ease::OutSine, 0.0f, 0.70710678f, 1.0f},  {Ease::InOutSine, 0.0f, 0.5f, 1.0f},
    {Ease::InQuad, 0.0f, 0.25f, 1.0f},         {Ease::OutQuad, 0.0f, 0.75f, 1.0f},
    {Ease::InOutQuad, 0.0f, 0.5f, 1.0f},       {Ease::InCubic, 0.0f, 0.125f, 1.0f},
    {Ease::OutCubic, 0.0f, 0.875f, 1.0f},      {Ease::InOutCubic, 0.0f, 0.5f, 1.0f},
    {Ease::InBack, 0.0f, -0.0876975f, 1.0f},   {Ease::OutBack, 0.0f, 1.0876975f, 1.0f},
    {Ease::InOutBack, 0.0f, 0.5f, 1.0f},       {Ease::InElastic, 0.0f, -0.015625f, 1.0f},
    {Ease::OutElastic, 0.0f, 1.015625f, 1.0f}, {Ease::InOutElastic, 0.0f, 0.5f, 1.0f},
    {Ease::InBounce, 0.0f, 0.234375f, 1.0f},   {Ease::OutBounce, 0.0f, 0.765625f, 1.0f},
    {Ease::InOutBounce, 0.0f, 0.5f, 1.0f},     {Ease::InCirc, 0.0f, 0.13397460f, 1.0f},
}};

TEST(EaseTest, KnownValuesAtStartMiddleAndEnd) {
    for (const EaseCase& c : Cases) {
        SCOPED_TRACE(EaseName(c.ease));
        EXPECT_FLOAT_EQ(EaseValue(c.ease, 0.0f), c.atZero);
        // The middle values are rounded decimals, hence the tolerance; the ends are compared more
        // tightly.
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.atHalf, 1e-6f);
        EXPECT_FLOAT_EQ(EaseValue(c.ease, 1.0f), c.atOne);
    }
}

TEST(EaseTest, InOutEasesAtAQuarterAndPointSymmetric) {
    struct Quarter {
        Ease ease;
        float atQuarter;
    };
    // The middle value 0.5 says little about an InOut curve, so a quarter is checked too:
    // InOutQuad gives 2 · 0.25² = 0.125.
    constexpr std::array<Quarter, 6> quarters{{
        {Ease::InOutSine, 0.14644661f},
        {Ease::InOutQuad, 0.125f},
        {Ease::InOutCubic, 0.0625f},
        {Ease::InOutBack, -0.09968184f},
        {Ease::InOutElastic, 0.01196944f},
        {Ease::InOutBounce, 0.1171875f},
    }};
    for (const Quarter& q : quarters) {
        SCOPED_TRACE(EaseName(q.ease));
        EXPECT_NEAR(EaseValue(q.ease, 0.25f), q.atQuarter, 1e-6f);
        // Point symmetry means f(1 - t) = 1 - f(t), so InOutQuad has to give 0.875 here.
        EXPECT_NEAR(EaseValue(q.ease, 0.75f), 1.0f - q.atQuarter, 1e-6f);
    }
}

TEST(EaseTest, ParametersChangeBackAndElastic) {
    // No overshoot turns OutBack into OutCubic.
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.5f, 0.0f), 0.875f, 1e-6f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.5f, 5.0f), EaseValue(Ease::OutBack, 0.5f));
    // A larger amplitude swings further past the end.
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f, 2.0f), EaseValue(Ease::OutElastic, 0.1f));
    EXPECT_NE(EaseValue(Ease::OutElastic, 0.3f, -1.0f, 0.6f), EaseValue(Ease::OutElastic, 0.3f));
}

TEST(EaseTest, ProgressOutsideTheRangeIsClamped) {
    EXPECT_FLOAT_EQ(EaseValue(Ease::OutBack, -0.5f), 0.0f);
    // The progress is clamped, not the result: OutBack still rises above 1 at half progress.
    EXPECT_FLOAT_EQ(EaseValue(Ease::InBack, 1.5f), 1.0f);
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesFail) {
    for (const EaseCase& c : Cases) {
        Ease parsed = Ease::Linear;
        // Stops at a failed parse, since for Linear the preset value would match anyway.
        ASSERT_TRUE(TryParseEase(EaseName(c.ease), parsed));
        EXPECT_EQ(parsed, c.ease);
    }
    Ease untouched = Ease::OutBounce;
    // Differs from Ease::OutBack only in case and is still refused. A refused name leaves the
    // output argument as it was.
    EXPECT_FALSE(TryParseEase("outback", untouched));
    EXPECT_FALSE(TryParseEase("", untouched));
    EXPECT_EQ(untouched, Ease::OutBounce);
}

}  // namespace
}  // namespace platform
