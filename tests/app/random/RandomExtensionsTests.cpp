/*
 * Pins down the weighted picks, chance rolls, element picks and shuffles of RandomExtensions.
 * Exact selection rules are tested through the detail functions, which take the draw as an
 * argument, while the public functions draw from one shared generator and are mostly checked over
 * many rounds. That generator keeps its state between tests, so the fixture reseeds it before each
 * one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <map>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "app/random/RandomExtensions.h"

namespace app {
namespace {

class RandomExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override { RandomExtensions::Seed(1234); }
};

TEST_F(RandomExtensionsTest, IndexByWeightFollowsTheDraw) {
    struct Case {
        std::vector<float> weights;
        double draw;
        int index;
    };
    // The draw times the weight sum gives a threshold, and the first index whose running total
    // reaches it wins. For {1, 1, 2} the totals are 1, 2, 4: draw 0.26 gives 1.04 and index 1,
    // draw 0.51 gives 2.04 and index 2. Empty or all-zero weights give 0.
    const Case cases[] = {
        {{}, 0.5, 0},
        {{0, 0, 0}, 0.7, 0},
        {{0, 5}, 0.0, 0},  // a zero weight before is only hit by
                           // a draw of exactly 0
        {{0, 5}, 1e-9, 1},
        {{0, 5}, 0.999, 1},
        {{1, 1, 2}, 0.25, 0},  // r * S = 1 lands on the first
                               // total
        {{1, 1, 2}, 0.26, 1},
        {{1, 1, 2}, 0.50, 1},
        {{1, 1, 2}, 0.51, 2},
        {{3}, 0.99, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(detail::IndexForDraw(c.weights, c.draw), c.index) << "draw " << c.draw;
    }
}

TEST_F(RandomExtensionsTest, KeyByWeightFollowsTheDrawInEntryOrder) {
    // "b" stands before "a", so picking in sorted key order would fail. The sum is 4: 0.25 lands
    // exactly on b's total of 1, while 0.2501 gives 1.0004 and moves on to a.
    std::vector<std::pair<std::string, float>> weights{{"b", 1.0f}, {"a", 3.0f}};
    std::vector<std::pair<std::string, float>> zeros{{"z", 0.0f}, {"y", 0.0f}};
    std::vector<std::pair<std::string, float>> none;

    EXPECT_EQ(detail::KeyForDraw(weights, 0.25, std::string("none")), "b");
    EXPECT_EQ(detail::KeyForDraw(weights, 0.2501, std::string("none")), "a");
    EXPECT_EQ(detail::KeyForDraw(zeros, 0.9, std::string("none")), "z");
    // The fallback is returned when there are no entries; all-zero weights still give the first
    // key.
    EXPECT_EQ(detail::KeyForDraw(none, 0.1, std::string("none")), "none");
}

TEST_F(RandomExtensionsTest, RandomElementByWeightNeverPicksAZeroWeightAfterTheFirst) {
    // The running totals are 2, 2, 3, so any threshold that key 2 could meet is already met by key
    // 1.
    std::map<int, float> weights{{1, 2.0f}, {2, 0.0f}, {3, 1.0f}};
    for (int i = 0; i < 500; ++i) {
        EXPECT_NE(RandomExtensions::RandomElementByWeight(weights, -1), 2);
    }
    EXPECT_EQ(RandomExtensions::RandomElementByWeight(std::map<int, float>{}, -1), -1);
}

TEST_F(RandomExtensionsTest, IndexByWeightDrawsInProportion) {
    const float weights[] = {1.0f, 3.0f};
    int hits[2] = {0, 0};
    for (int i = 0; i < 4000; ++i) {
        ++hits[RandomExtensions::IndexByWeight(weights)];
    }
    // Weight 3 out of 4 makes 0.75. Over 4000 draws the standard error is about 0.007, so 0.05
    // leaves wide room.
    EXPECT_NEAR(hits[1] / 4000.0, 0.75, 0.05);
}

TEST_F(RandomExtensionsTest, TryChanceBounds) {
    for (int i = 0; i < 500; ++i) {
        EXPECT_TRUE(RandomExtensions::TryChance(1.0f));
        EXPECT_FALSE(RandomExtensions::TryChance(-0.01f));
    }
}

TEST_F(RandomExtensionsTest, RandomElementOfEmptyDrawsNothing) {
    std::vector<int> empty;
    // A copy of the generator's state: equal next values at the end show that neither pick
    // advanced the shared stream.
    platform::Random before = RandomExtensions::Generator();

    EXPECT_EQ(RandomExtensions::RandomElement(empty), 0);
    EXPECT_EQ(RandomExtensions::RandomElement(std::vector<std::string>{}), "");
    EXPECT_EQ(RandomExtensions::Generator().NextU64(), before.NextU64());
}

TEST_F(RandomExtensionsTest, RandomElementWalksAnyForwardSequence) {
    std::list<int> items{4, 5, 6};
    for (int i = 0; i < 100; ++i) {
        int picked = RandomExtensions::RandomElement(items);
        EXPECT_TRUE(picked >= 4 && picked <= 6);
    }
}

TEST_F(RandomExtensionsTest, ShuffleMovesEveryElement) {
    for (int size : {2, 3, 4, 7, 20}) {
        std::vector<int> input(static_cast<std::size_t>(size));
        // Each value equals its index, so shuffled[i] != i means that element left its place.
        // Sizes start at 2 because a single element has nowhere to go.
        std::iota(input.begin(), input.end(), 0);
        for (int round = 0; round < 200; ++round) {
            std::vector<int> shuffled = RandomExtensions::Shuffle(input);
            ASSERT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), input.begin()));
            for (int i = 0; i < size; ++i) {
                ASSERT_NE(shuffled[static_cast<std::size_t>(i)], i) << "size " << size;
            }
        }
    }
}

TEST_F(RandomExtensionsTest, ShuffleOfSmallInputs) {
    const std::vector<char> one{'a'};
    const std::vector<char> two{'a', 'b'};
    const std::vector<char> three{'a', 'b', 'c'};

    EXPECT_EQ(RandomExtensions::Shuffle(one), one);
    EXPECT_EQ(RandomExtensions::Shuffle(std::vector<char>{}), std::vector<char>{});
    for (int round = 0; round < 100; ++round) {
        EXPECT_EQ(RandomExtensions::Shuffle(two), (std::vector<char>{'b', 'a'}));
        std::vector<char> shuffled = RandomExtensions::Shuffle(three);
        // Of the six orders of three elements, only these two leave none in place.
        EXPECT_TRUE(shuffled == (std::vector<char>{'b', 'c', 'a'}) ||
                    shuffled == (std::vector<char>{'c', 'a', 'b'}));
    }
    EXPECT_EQ(three, (std::vector<char>{'a', 'b', 'c'}));
}

TEST_F(RandomExtensionsTest, SeedRestartsTheStream) {
    RandomExtensions::Seed(99);
    double first = RandomExtensions::NextDouble();
    RandomExtensions::Seed(99);
    EXPECT_EQ(RandomExtensions::NextDouble(), first);
}

}  // namespace
}  // namespace app
