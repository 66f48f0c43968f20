/*
 * Pins the number sequence that modifier rolls are built on. A changed sequence would change which
 * modifier a given date rolls, so the raw values are compared exactly, and the final test follows
 * a date through its seed to an index.
 */
#include "daily/operations/roll/SubtractiveRandom.h"

#include <gtest/gtest.h>

#include "app/time/DateTime.h"
#include "daily/operations/roll/DailyOperationsModifierRollService.h"

namespace {

using brevok::App::DailyOperations::DailyOperationsModifierRollService;
using brevok::App::DailyOperations::SubtractiveRandom;

TEST(SubtractiveRandom, FirstRawValueOfEachSeedMatchesTheReferenceSequence) {
    struct Case {
        int seed;
        int firstRaw;
    };
    for (const Case& c :
         {Case{0, 1559595546}, Case{1, 534011718}, Case{42, 1434747710}, Case{20250308, 527357520}}) {
        SubtractiveRandom random(c.seed);
        EXPECT_EQ(random.NextRaw(), c.firstRaw) << "seed " << c.seed;
    }
}

TEST(SubtractiveRandom, SameSeedGivesSameSequenceAndExtremeSeedsStayInRange) {
    SubtractiveRandom a(-7);
    SubtractiveRandom b(7);
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(a.NextRaw(), b.NextRaw()) << "a negative seed seeds as its absolute value";
    }
    // The absolute value of the lowest 32-bit integer does not fit the type, so this seed needs
    // special handling. The bounds are half-open: 12 itself must not appear.
    SubtractiveRandom lowest(std::numeric_limits<std::int32_t>::min());
    SubtractiveRandom highest(std::numeric_limits<std::int32_t>::max());
    for (int i = 0; i < 200; ++i) {
        const int low = lowest.Next(0, 12);
        const int high = highest.Next(0, 12);
        ASSERT_GE(low, 0);
        ASSERT_LT(low, 12);
        ASSERT_GE(high, 0);
        ASSERT_LT(high, 12);
    }
}

TEST(SubtractiveRandom, SeventhOfMarchFirstRollPicksIndexTwoOfTwelve) {
    const int seed = DailyOperationsModifierRollService::Seed(app::DateTime::FromParts(2025, 3, 7), 1);

    // The date read as 20250307 plus roll number 1. Its first raw value, 527357520, scaled from
    // the 31-bit range to twelve is about 2.95, hence index 2; the remainder by twelve would be 0.
    EXPECT_EQ(seed, 20250308);
    EXPECT_EQ(DailyOperationsModifierRollService::RandomIndex(seed, 12), 2);
}

}  // namespace
