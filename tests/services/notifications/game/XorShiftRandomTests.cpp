// The planner's generator: a draw is the state before the step, ranges come from the 64-bit
// product, and a zero seed does not leave it stuck at 0.
#include "services/notifications/game/XorShiftRandom.h"

#include <gtest/gtest.h>

#include <set>

namespace Dravik::Notifications {
namespace {

TEST(XorShiftRandomTest, ADrawIsTheStateBeforeTheStep) {
    XorShiftRandom random(1);
    // One step of 1: 1 ^ 1 << 13 = 8193, ^ >> 17 leaves it, ^ << 5 gives 270369.
    EXPECT_EQ(random.State(), 270369u);

    EXPECT_EQ(random.Next(), 270369u);
    EXPECT_EQ(random.Next(), 67634689u);
}

TEST(XorShiftRandomTest, AZeroSeedStartsFromTheFixedConstantAndKeepsMoving) {
    XorShiftRandom zero(0);
    std::set<std::uint32_t> drawn;
    for (int i = 0; i < 8; ++i) {
        drawn.insert(zero.Next());
    }

    EXPECT_EQ(XorShiftRandom(0).State(), XorShiftRandom(XorShiftRandom::ZeroSeedReplacement).State());
    EXPECT_EQ(drawn.count(0u), 0u);
    EXPECT_EQ(drawn.size(), 8u);
    EXPECT_EQ(XorShiftRandom::FromTicks(std::int64_t{5} << 32).State(), XorShiftRandom(0).State());
}

TEST(XorShiftRandomTest, NextIntScalesOneDrawByTheSixtyFourBitProduct) {
    for (std::uint32_t seed : {1u, 7u, 12345u, 0xDEADBEEFu, 0xFFFFFFFFu}) {
        SCOPED_TRACE(seed);
        XorShiftRandom random(seed);
        XorShiftRandom copy = random;
        const std::uint32_t draw = copy.Next();

        EXPECT_EQ(random.NextInt(-30, 30), -30 + static_cast<int>((std::uint64_t{draw} * 60u) >> 32));
        EXPECT_EQ(random.State(), copy.State()) << "one draw";
    }
    XorShiftRandom bounded(99);
    for (int i = 0; i < 1000; ++i) {
        const int value = bounded.NextInt(-30, 30);
        ASSERT_GE(value, -30);
        ASSERT_LE(value, 29);
    }
    XorShiftRandom empty(3);
    const std::uint32_t before = empty.State();
    EXPECT_EQ(empty.NextInt(4, 4), 4);
    EXPECT_EQ(empty.NextInt(1), 0);
    EXPECT_NE(empty.State(), before) << "an empty range still draws";
}

}  // namespace
}  // namespace Dravik::Notifications
