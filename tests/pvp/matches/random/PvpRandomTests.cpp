// The PvP generator: the draws from tick 0 as the hash, the xorshift and the bounds define them, a
// bound below its minimum giving the minimum, and the run seed giving one repeatable sequence.
#include <gtest/gtest.h>

#include "pvp/matches/random/PvpRandom.h"

namespace brevok::Pvp {
namespace {

// Three generators start from the same tick, so each row checks one raw draw next to the two
// bounded draws it should lead to. The numbers fit the raw value scaled by the width: 1349503032 /
// 2^32 is about 0.314, so a width of 10 gives 3, and 2 to 5 gives 2 + 0 = 2.
TEST(PvpRandomTest, FromTickZeroDrawsTheHashOfSixtyTwoSteppedOnce) {
    struct Case {
        std::uint32_t raw;
        int below10;
        int from2To5;
    };
    const Case cases[] = {{1349503032u, 3, 2}, {2222656780u, 5, 3}, {1585775553u, 3, 3}};
    PvpRandom raw = PvpRandom::FromTicks(0);
    PvpRandom below = PvpRandom::FromTicks(0);
    PvpRandom range = PvpRandom::FromTicks(0);
    for (const Case& c : cases) {
        EXPECT_EQ(raw.NextRaw(), c.raw);
        EXPECT_EQ(below.NextInt(10), c.below10);
        EXPECT_EQ(range.NextInt(2, 5), c.from2To5);
    }
    EXPECT_EQ(PvpRandom::Step(PvpRandom::Hash(62u)), 1349503032u);
}

// One generator serves all three draws, so their order matters: each expectation uses the next raw
// value of the sequence in the test above. The plain int flips the top bit of the raw value, and
// the float keeps its upper 23 bits and divides by 2^23, which stays below 1.
TEST(PvpRandomTest, TheOtherDrawsReadTheRawValueAsDefined) {
    PvpRandom random = PvpRandom::FromTicks(0);
    EXPECT_EQ(random.NextInt(), static_cast<int>(1349503032u ^ 0x80000000u));
    EXPECT_FLOAT_EQ(random.NextFloat(), static_cast<float>(2222656780u >> 9) / 8388608.0f);
    EXPECT_FLOAT_EQ(random.NextFloat(2.0f, 4.0f),
                    2.0f * static_cast<float>(1585775553u >> 9) / 8388608.0f + 2.0f);
}

TEST(PvpRandomTest, ABoundAtOrBelowItsMinimumGivesTheMinimumAndStillTakesOneStep) {
    struct Case {
        int min;
        int max;
    };
    // In the last pair max - min does not fit an int, so it also covers the width calculation.
    for (const Case& c : {Case{5, 5}, Case{5, 2}, Case{-1, -9}, Case{2147483000, -2147483000}}) {
        PvpRandom random = PvpRandom::FromTicks(0);
        EXPECT_EQ(random.NextInt(c.min, c.max), c.min) << c.min << ".." << c.max;
        // The second raw value of the sequence shows that the refused range used up exactly one
        // draw.
        EXPECT_EQ(random.NextRaw(), 2222656780u);
    }
    PvpRandom wide = PvpRandom::FromTicks(0);
    for (int i = 0; i < 200; ++i) {
        const int value = wide.NextInt(-2147483647 - 1, 2147483647);
        EXPECT_LT(value, 2147483647);
    }
}

TEST(PvpRandomTest, ARunSeedGivesOneSequenceAndTheClockOnlyWithoutIt) {
    PvpRandom first(PvpRandomSeed{7});
    PvpRandom again(PvpRandomSeed{7});
    PvpRandom other(PvpRandomSeed{8});
    EXPECT_EQ(first.State(), again.State());
    EXPECT_NE(first.State(), other.State());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(first.NextInt(1000), again.NextInt(1000));
    }
    const PvpRandom clockSeeded(PvpRandomSeed{});
    // Xorshift maps zero to zero, so a zero state would repeat forever.
    EXPECT_NE(clockSeeded.State(), 0u);
}

}  // namespace
}  // namespace brevok::Pvp
