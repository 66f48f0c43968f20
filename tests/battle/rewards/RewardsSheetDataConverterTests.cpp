/*
 * Checks how sheet rows of type, id and amount become reward objects, and how a collection of such
 * rewards decides whether a new list differs from its own. The converter has two ways to fail: an
 * unsupported type gives null and an error in the log, while a consumable with an unknown bonus
 * name throws. The collection compares by content and position, and SetBalance uses this to keep
 * its list when nothing changed.
 */
#include "battle/rewards/RewardsSheetDataConverter.h"

#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "battle/rewards/ConsumableRewardData.h"
#include "battle/rewards/RewardsCollectionData.h"
#include "support/LogCapture.h"

namespace project::Rewards {
namespace {

TEST(RewardsSheetDataConverterTest, EachSupportedTypeGivesItsRewardAndTheOthersNone) {
    struct Case {
        ERewardType type;
        const char* id;
        bool supported;
    };
    // SKIN and NO_ADS are real reward types that this converter still turns down, and 77 lies
    // outside the named ones, so the cases cover both a known and an unknown type.
    const Case cases[] = {{ERewardType::CURRENCY, "Soft", true},
                          {ERewardType::CURRENCY_BY_LEVEL, "Soft", true},
                          {ERewardType::SKIN_FRAGMENTS, "skin_a", true},
                          {ERewardType::SKINS_BOOSTER, "box", true},
                          {ERewardType::CONSUMABLE, "MOVEMENT_SPEED", true},
                          {ERewardType::STICKERS_PACK, "pack", true},
                          {ERewardType::NONE, "x", false},
                          {ERewardType::NO_ADS, "no_ads", false},
                          {ERewardType::SKIN, "skin_a", false},
                          {static_cast<ERewardType>(77), "y", false}};
    // Has to exist before the loop, because the messages checked at the end are logged during it.
    testing_support::LogCapture log;
    for (const Case& c : cases) {
        const RewardDataPtr reward = RewardsSheetDataConverter::CreateRewardData({c.type, c.id, 4});
        // Stops at the first mismatch. The id in the message tells which row it was.
        ASSERT_EQ(reward != nullptr, c.supported) << c.id;
        if (reward) {
            EXPECT_EQ(reward->RewardType(), c.type);
            EXPECT_EQ(reward->RewardId(), c.id);
            EXPECT_EQ(reward->RewardAmount(), 4);
        }
    }
    EXPECT_TRUE(
        log.Has(platform::LogLevel::Error,
                "RewardsSheetDataConverter->CreateRewardData: Unsupported reward type 'SKIN' for reward id "
                "'skin_a'"));
    // A type without a name is written as its number, so the message still tells what the sheet
    // held.
    EXPECT_TRUE(log.Has(
        platform::LogLevel::Error,
        "RewardsSheetDataConverter->CreateRewardData: Unsupported reward type '77' for reward id 'y'"));
}

// The name must match in full and in case: a lower-case name, a number written as text and an
// empty id are each refused by an exception, not by a null reward.
TEST(RewardsSheetDataConverterTest, AConsumableNeedsTheExactBonusName) {
    for (const char* bad : {"produce_speed", "10", ""}) {
        EXPECT_THROW((void)RewardsSheetDataConverter::CreateRewardData({ERewardType::CONSUMABLE, bad, 1}),
                     std::invalid_argument)
            << bad;
    }
}

TEST(RewardsCollectionDataTest, EqualOnlyWithTheSameRewardsInTheSameOrder) {
    using brevok::Bonuses::EBonusType;
    const RewardDataPtr soft = std::make_shared<CurrencyRewardData>("Soft", 10);
    // Same id and amount as the reward above but another type, so swapping the two also tests that
    // the type is compared.
    const RewardDataPtr byLevel = std::make_shared<CurrencyByLevelRewardData>("Soft", 10);
    const RewardDataPtr consumable = std::make_shared<ConsumableRewardData>(EBonusType::EXTRA_BASE, 1);
    RewardsCollectionData collection({soft, byLevel, consumable});

    // New objects with the same content, the bonus given by name and not by enum value. Comparing
    // pointers would call this list different.
    const RewardDataList same{std::make_shared<CurrencyRewardData>("Soft", 10),
                              std::make_shared<CurrencyByLevelRewardData>("Soft", 10),
                              std::make_shared<ConsumableRewardData>("EXTRA_BASE", 1)};
    EXPECT_TRUE(collection.Equals(same));
    const RewardDataList swapped{byLevel, soft, consumable};
    EXPECT_FALSE(collection.Equals(swapped));
    const RewardDataList otherBonus{soft, byLevel,
                                    std::make_shared<ConsumableRewardData>("PRODUCE_SPEED", 1)};
    EXPECT_FALSE(collection.Equals(otherBonus));
    // A null entry has to compare as different without being dereferenced.
    const RewardDataList withNull{soft, byLevel, nullptr};
    EXPECT_FALSE(collection.Equals(withNull));
    EXPECT_FALSE(collection.Equals({soft, byLevel}));

    collection.SetBalance(same);
    // This compares pointers: the first reward is still the original object and not the equal one
    // from the new list.
    EXPECT_EQ(collection.Rewards()[0], soft);  // equal content keeps the list
    collection.SetBalance(swapped);
    EXPECT_EQ(collection.Rewards()[0], byLevel);
}

}  // namespace
}  // namespace project::Rewards
