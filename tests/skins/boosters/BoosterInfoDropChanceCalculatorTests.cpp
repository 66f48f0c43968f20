// The displayed drop chances: weights against the rolls range, guaranteed rows at 100% taking a
// roll each, and a booster with fewer minimum rolls than guaranteed rows refused.
#include <gtest/gtest.h>

#include <stdexcept>

#include "skins/boosters/BoosterInfoDropChanceCalculator.h"
#include "skins/boosters/BoostersRig.h"

namespace brevok::Boosters {
namespace {

using boosters_testing::Row;
using project::Rewards::ERewardType;

BoosterDropRewardData Weighted(int weight, int pity = 0) {
    return Row(ERewardType::CURRENCY, "Soft", 1, 1, weight, pity);
}

TEST(BoosterInfoDropChanceCalculatorTest, ChancesFollowTheWeightsAndTheRollsRange) {
    struct Case {
        const char* name;
        BoosterRange rolls;
        std::vector<BoosterDropRewardData> rows;
        std::vector<float> chances;
    };
    // With one guaranteed row and rolls 2..3 the others draw 1 or 2 times: weight 1 of 4 gives
    // (1 - 0.75 + 1 - 0.5625) / 2.
    const Case cases[] = {
        {"one roll", {1, 1}, {Weighted(1), Weighted(3)}, {25.0f, 75.0f}},
        {"two rolls", {2, 2}, {Weighted(1), Weighted(1)}, {75.0f, 75.0f}},
        {"a guaranteed row", {2, 3}, {Weighted(0, 1), Weighted(1), Weighted(3)}, {100.0f, 34.375f, 84.375f}},
        {"zero and negative weights", {1, 1}, {Weighted(0), Weighted(-5), Weighted(2)}, {0.0f, 0.0f, 100.0f}},
        {"a pity limit above 1 is not counted", {1, 1}, {Weighted(1, 5), Weighted(1)}, {50.0f, 50.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);

        const std::vector<float> chances = BoosterInfoDropChanceCalculator::Calculate(c.rolls, c.rows);

        ASSERT_EQ(chances.size(), c.chances.size());
        for (std::size_t i = 0; i < chances.size(); ++i) {
            EXPECT_NEAR(chances[i], c.chances[i], 1e-4f) << i;
        }
    }
}

TEST(BoosterInfoDropChanceCalculatorTest, FewerMinimumRollsThanGuaranteedRowsFail) {
    try {
        (void)BoosterInfoDropChanceCalculator::Calculate({1, 3}, std::vector{Weighted(0, 1), Weighted(0, 1)});
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Booster info has 2 guaranteed rewards but only 1 rolls");
    }
}

}  // namespace
}  // namespace brevok::Boosters
