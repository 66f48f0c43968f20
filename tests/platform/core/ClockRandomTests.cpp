/*
 * Checks the frame clock and the random generator, above all that draws repeat exactly for a given
 * seed. The clock keeps scaled and unscaled time side by side. Random is used as a plain seeded
 * object and through ForThisThread, which returns the thread's own generator unless a RandomScope
 * has put another in its place. The global seed is shared by the threads, so the order of setting
 * it and drawing matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <thread>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/RandomScope.h"

namespace platform {
namespace {

TEST(ClockTest, ScaledAndUnscaledTimesFollowTheScale) {
    Clock clock;
    clock.Advance(0.1);
    // With scale 0 the second frame adds nothing to Time, which stays at 0.1, while unscaled time
    // reaches 0.2 and the frame still counts.
    clock.SetTimeScale(0.0f);
    clock.Advance(0.1);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 0.1f);
    EXPECT_NEAR(clock.Time(), 0.1, 1e-9);
    EXPECT_NEAR(clock.UnscaledTime(), 0.2, 1e-9);
    EXPECT_EQ(clock.FrameCount(), 2);
}

TEST(ClockTest, LongFrameIsCutButRealTimeIsNot) {
    Clock clock;
    clock.Advance(5.0);
    EXPECT_NEAR(clock.DeltaTime(), Clock::MaximumDeltaTime, 1e-6);
    EXPECT_DOUBLE_EQ(clock.RealtimeSinceStartup(), 5.0);
}

TEST(RandomTest, SameSeedSameSequence) {
    Random a(42);
    Random b(42);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    }
}

TEST(RandomTest, RangesStayInBounds) {
    Random random(7);
    for (int i = 0; i < 1000; ++i) {
        // The upper bound is excluded for integers, so 3 itself is never drawn.
        int n = random.Range(-3, 3);
        ASSERT_GE(n, -3);
        ASSERT_LT(n, 3);
        // Swapped float bounds are accepted and treated as the range from 1 to 2.
        float f = random.Range(2.0f, 1.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_EQ(random.Range(5, 5), 5);
}

// The engine's output is fixed by the standard and the bounded draws are ours, so these values hold
// on every standard library.
TEST(RandomTest, BoundedDrawsOfASeedAreTheSameEverywhere) {
    Random ints(42);
    std::vector<int> drawn;
    for (int i = 0; i < 6; ++i) {
        drawn.push_back(ints.Range(-50, 50));
    }
    Random wide(42);
    std::vector<std::uint64_t> below;
    for (int i = 0; i < 3; ++i) {
        // This bound is three quarters of the 64-bit range, where a plain remainder would hit the
        // lowest third of the values twice as often as the rest.
        below.push_back(wide.NextBelow(0xC000000000000000ULL));
    }

    EXPECT_EQ(drawn, (std::vector<int>{-44, -26, 0, 12, 31, -22}));
    EXPECT_EQ(below, (std::vector<std::uint64_t>{95102796975956694ULL, 11788048577503494824ULL,
                                                 39571969185577738ULL}));
}

TEST(RandomTest, BoundedDrawsCoverTheExtremes) {
    Random random(3);
    for (int i = 0; i < 100; ++i) {
        // The width of this range is 2^32 - 1, which does not fit in an int, so it must be
        // computed in a wider or unsigned type.
        const int full = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        ASSERT_LT(full, std::numeric_limits<int>::max());
    }
    // A bound of zero gives 0 and does not divide by zero.
    EXPECT_EQ(random.NextBelow(0), 0u);
    EXPECT_EQ(random.NextBelow(1), 0u);
    EXPECT_EQ(random.Range(-7, -6), -7);
}

TEST(RandomTest, EachThreadHasItsOwnGenerator) {
    std::vector<Random*> seen(4);
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&seen, i] {
            // Each thread writes only its own element, so no lock is needed, and the joins come
            // before the elements are read.
            seen[i] = &Random::ForThisThread();
            for (int k = 0; k < 1000; ++k) {
                seen[i]->NextU64();
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    EXPECT_EQ(std::set<Random*>(seen.begin(), seen.end()).size(), 4u);
}

TEST(RandomTest, ThreadGeneratorsFollowTheGlobalSeedNotTheThread) {
    Random::SetGlobalSeed(2024);
    std::vector<std::uint64_t> first(3);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < first.size(); ++i) {
        threads.emplace_back([&first, i] { first[i] = Random::ForThisThread().NextU64(); });
    }
    for (auto& t : threads) {
        t.join();
    }
    const std::uint64_t onMain = Random::ForThisThread().NextU64();
    Random::SetGlobalSeed(2025);
    const std::uint64_t otherSeed = Random::ForThisThread().NextU64();
    // Setting the seed again restarts the main thread's generator, although it has already drawn,
    // so its next value equals the first one again.
    Random::SetGlobalSeed(2024);

    EXPECT_EQ(first, std::vector<std::uint64_t>(3, onMain));
    EXPECT_EQ(Random::ForThisThread().NextU64(), onMain);
    EXPECT_NE(otherSeed, onMain);
}

TEST(RandomTest, AScopeHandsItsGeneratorToTheThreadAndScopesNest) {
    Random& own = Random::ForThisThread();
    Random handed(5);
    Random expectedLazy(99);
    {
        RandomScope outer(handed);
        EXPECT_EQ(&Random::ForThisThread(), &handed);
        {
            // A scope can also be given a seed, and then draws the same sequence as a generator
            // built from that seed.
            RandomScope inner(std::uint64_t{99});
            EXPECT_EQ(Random::ForThisThread().NextU64(), expectedLazy.NextU64());
            EXPECT_EQ(RandomScope::HandedIn(), &Random::ForThisThread());
        }
        EXPECT_EQ(&Random::ForThisThread(), &handed);
    }
    // Once the outermost scope ends nothing is handed in, and the thread is back on its own
    // generator.
    EXPECT_EQ(RandomScope::HandedIn(), nullptr);
    EXPECT_EQ(&Random::ForThisThread(), &own);
}

TEST(RandomTest, DerivedSeedsSeparateStreamsAndStayStable) {
    EXPECT_EQ(Random::DeriveSeed(7, "a"), Random::DeriveSeed(7, "a"));
    EXPECT_NE(Random::DeriveSeed(7, "a"), Random::DeriveSeed(7, "b"));
    EXPECT_NE(Random::DeriveSeed(7, "a"), Random::DeriveSeed(8, "a"));
    EXPECT_NE(Random::DeriveSeed(7, std::uint64_t{0}), Random::DeriveSeed(7, std::uint64_t{1}));
    // Both pairs add up to 8, so a derivation that merely summed seed and stream would make them
    // collide.
    EXPECT_NE(Random::DeriveSeed(7, std::uint64_t{1}), Random::DeriveSeed(8, std::uint64_t{0}));
}

}  // namespace
}  // namespace platform
