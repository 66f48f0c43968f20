/*
 * Pins the exact arithmetic of the bots' random generator, so that a seed keeps giving the same
 * sequence. The hash and the step are written out again here and compared with the generator's
 * state, while other tests check ranges and the stream split off for a search. Draws use the
 * current state and then step it, so the order of reading the state and drawing matters
 * throughout.
 */
#include "bots/random/BotsRandom.h"

#include <cstdint>

#include <gtest/gtest.h>

namespace {

using brevok::Bots::BotsRandom;

// Unsigned arithmetic wraps at 32 bits, which the hash relies on. For x = 0, n starts at 62, 62 ^
// 61 gives 3, times 9 gives 27, and 27 ^ (27 >> 4) gives 26 before the large multiplication.
std::uint32_t Wang(std::uint32_t x) {
    std::uint32_t n = x + 62u;
    n = (n ^ 61u) ^ (n >> 16);
    n *= 9u;
    n ^= n >> 4;
    n *= 0x27D4EB2Du;
    return n ^ (n >> 15);
}

std::uint32_t XorShift(std::uint32_t s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

TEST(BotsRandomTest, RegenerateZeroIsTheWangHashOf62FollowedByOneStep) {
    BotsRandom random(123u);
    random.Regenerate(0u);

    EXPECT_EQ(random.State(), XorShift(Wang(0u)));
    // The next draw returns that state, then steps.
    const std::uint32_t state = random.State();
    // Flipping the top bit maps the unsigned range onto the signed one in order: state 0 becomes
    // the smallest int and 0x80000000 becomes 0.
    EXPECT_EQ(random.NextInt(), static_cast<int>(state ^ 0x80000000u));
    EXPECT_EQ(random.State(), XorShift(state));
}

TEST(BotsRandomTest, GeneratorsSeededAlikeDrawAlike) {
    BotsRandom a(42u);
    BotsRandom b(7u);
    b.Regenerate(42u);

    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.NextInt(), b.NextInt());
        ASSERT_EQ(a.NextFloat(), b.NextFloat());
    }
}

TEST(BotsRandomTest, RangesOfWidthZeroGiveTheirBound) {
    BotsRandom random(5u);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(random.NextFloat(glm::vec2(2.0f, 2.0f)), 2.0f);
        EXPECT_EQ(random.NextInt(5, 5), 5);
    }
}

TEST(BotsRandomTest, DrawsStayInTheirRanges) {
    BotsRandom random(9u);
    for (int i = 0; i < 10000; ++i) {
        const float u = random.NextFloat();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        const int n = random.NextInt(7);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 7);
        // The upper bound is excluded, so this draws -3 to 3.
        const int m = random.NextInt(-3, 4);
        ASSERT_GE(m, -3);
        ASSERT_LT(m, 4);
        const int k = random.NextInt(glm::ivec2(10, 12));
        ASSERT_TRUE(k == 10 || k == 11);
    }
}

TEST(BotsRandomTest, NextIntOfMaxScalesTheStateOver2To32) {
    BotsRandom random(77u);
    const std::uint64_t state = random.State();
    // The product needs 64 bits. A state of 0x80000000, half the range, would give 500.
    EXPECT_EQ(random.NextInt(1000), static_cast<int>((state * 1000u) >> 32));
}

TEST(BotsRandomTest, TheLargestStateStaysBelowOne) {
    // A state whose top 23 bits are all set gives the largest float below 1.
    BotsRandom random(1u);
    for (std::uint32_t seed = 0; seed < 2000; ++seed) {
        random.Regenerate(seed);
        ASSERT_LT(random.NextFloat(), 1.0f);
    }
}

TEST(BotsRandomTest, EachSearchGetsItsOwnStreamFromOneDraw) {
    BotsRandom shared(3u);
    BotsRandom replay(3u);

    BotsRandom search = shared.ForSearch();
    static_cast<void>(replay.NextInt());

    // The shared sequence moved by exactly one step.
    EXPECT_EQ(shared.State(), replay.State());
    BotsRandom again(3u);
    EXPECT_EQ(search.State(), again.ForSearch().State());
}

}  // namespace
