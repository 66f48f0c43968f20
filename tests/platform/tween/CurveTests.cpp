/*
 * Checks curve evaluation between, at and beyond keys, with expected values that can be worked out
 * by hand. Each key describes the segment that ends at it, so the first key's interpolation plays
 * no part in the results here. Keys may be given in unsorted order.
 */
#include <gtest/gtest.h>

#include "platform/tween/Curve.h"

namespace platform {
namespace {

Keyframe Key(float time, float value, KeyInterpolation interpolation = KeyInterpolation::Eased,
             Ease ease = Ease::Linear, float inTangent = 0.0f, float outTangent = 0.0f) {
    return {time, value, interpolation, ease, inTangent, outTangent};
}

TEST(CurveTest, EmptyCurveIsZeroAndEndsHoldTheirValues) {
    EXPECT_FLOAT_EQ(Curve().Evaluate(3.0f), 0.0f);
    Curve curve({Key(1.0f, 2.0f), Key(3.0f, 6.0f)});
    EXPECT_FLOAT_EQ(curve.Evaluate(-5.0f), 2.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 4.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(10.0f), 6.0f);
    EXPECT_FLOAT_EQ(curve.EndTime(), 3.0f);
}

TEST(CurveTest, EachKeyChoosesHowTheCurveArrivesAtIt) {
    Curve curve({Key(0.0f, 0.0f), Key(2.0f, 10.0f, KeyInterpolation::Eased, Ease::OutQuad),
                 Key(3.0f, 20.0f, KeyInterpolation::Step), Key(4.0f, 21.0f, KeyInterpolation::Smooth)});
    // OutQuad at half progress gives 1 - 0.5² = 0.75, and 0.75 of the rise to 10 is 7.5.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 7.5f);
    // A Step key holds the previous value right up to its own time.
    EXPECT_FLOAT_EQ(curve.Evaluate(2.99f), 10.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.0f), 20.0f);
    // Flat tangents: a Hermite segment at a quarter covers 15.625% of the rise.
    EXPECT_NEAR(curve.Evaluate(3.25f), 20.15625f, 1e-5f);
}

TEST(CurveTest, SmoothSegmentFollowsTangents) {
    // Both tangents equal the slope 2 / 2 = 1, so the Hermite segment becomes a straight line.
    Curve straight({Key(0.0f, 0.0f, KeyInterpolation::Eased, Ease::Linear, 0.0f, 1.0f),
                    Key(2.0f, 2.0f, KeyInterpolation::Smooth, Ease::Linear, 1.0f, 0.0f)});
    EXPECT_NEAR(straight.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(straight.Evaluate(1.5f), 1.5f, 1e-6f);
}

TEST(CurveTest, KeysAreSortedAndEqualTimesKeepInsertionOrder) {
    Curve curve({Key(2.0f, 4.0f), Key(0.0f, 0.0f)});
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 2.0f);
    curve.AddKey(Key(1.0f, 10.0f));
    curve.AddKey(Key(1.0f, 20.0f));
    ASSERT_EQ(curve.Keys().size(), 4u);
    EXPECT_FLOAT_EQ(curve.Keys()[1].value, 10.0f);
    EXPECT_FLOAT_EQ(curve.Keys()[2].value, 20.0f);
    // The later of two keys at one time starts the next segment.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 12.0f);
}

TEST(CurveTest, TweenCurveMatchesTheEase) {
    Curve curve = Curve::Tween(1.0f, 3.0f, 0.5f, Ease::InQuad);
    // InQuad at half progress is 0.25, so 1 + 2 · 0.25 = 1.5.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 1.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 3.0f);
}

}  // namespace
}  // namespace platform
