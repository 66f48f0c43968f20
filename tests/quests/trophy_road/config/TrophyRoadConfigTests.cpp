#include "quests/trophy_road/config/TrophyRoadConfig.h"

#include <gtest/gtest.h>

#include "platform/store/JsonRecordReader.h"
#include "quests/trophy_road/config/TrophyRewardDataTypeRegistry.h"
#include "quests/trophy_road/config/TrophyRoadConfigsFile.h"
#include "quests/trophy_road/support/TrophyRoadRig.h"
#include "support/LogCapture.h"

namespace quests_tests {
namespace {

using namespace Dravik::Quests::TrophyRoad;

std::shared_ptr<const TrophyRoadRewardsData> Items(TrophyRoadRewardsData::RewardList items) {
    return std::make_shared<const TrophyRoadRewardsData>(std::move(items));
}

TEST(TrophyRoadRewardsDataTest, EqualityGoesItemByItem) {
    const auto five = std::make_shared<CoinsReward>(5);
    const auto data = Items({five, std::make_shared<StickerReward>()});
    const struct {
        const char* name;
        std::shared_ptr<const TrophyRoadRewardsData> other;
        bool equal;
    } rows[] = {
        {"missing", nullptr, false},
        {"the same instance", data, true},
        {"equal items", Items({std::make_shared<CoinsReward>(5), std::make_shared<StickerReward>()}), true},
        {"another amount", Items({std::make_shared<CoinsReward>(6), std::make_shared<StickerReward>()}),
         false},
        {"another order", Items({std::make_shared<StickerReward>(), five}), false},
        {"shorter", Items({five}), false},
        {"a missing item", Items({five, nullptr}), false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(data->Equals(row.other.get()), row.equal) << row.name;
    }
}

TEST(TrophyRoadRewardConfigTest, TheSheetAlwaysSetsTheThresholdAndReplacesOnlyDifferentRewards) {
    const auto original = Items({std::make_shared<CoinsReward>(5)});
    TrophyRoadRewardConfig reward("r1", 10, original);

    reward.SetBalance(20, Items({std::make_shared<CoinsReward>(5)}));
    EXPECT_EQ(reward.PointsToClaim(), 20);
    EXPECT_EQ(reward.RewardsData(), original) << "an equal record keeps the existing instance";

    const auto changed = Items({std::make_shared<CoinsReward>(9)});
    reward.SetBalance(20, changed);
    EXPECT_EQ(reward.RewardsData(), changed);
}

TEST(TrophyRoadConfigTest, AnUnknownRewardIdIsAWarningNamingItAndTheRoad) {
    testing_support::LogCapture log;
    TrophyRoadConfig road = Road("daily_quest", {10, 30});
    TrophyRoadRewardConfig* found = nullptr;

    ASSERT_TRUE(road.TryGetConfig("r30", found));
    EXPECT_EQ(found->PointsToClaim(), 30);
    EXPECT_FALSE(road.TryGetConfig("R30", found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(log.Warnings(),
              std::vector<std::string>{"TrophyRoadConfig->TryGetConfig: TrophyRoadRewardConfig with id "
                                       "'R30' not found in collection 'daily_quest'"});
}

TEST(TrophyRoadConfigsFileTest, RoadsLoadInOrderAndUnknownItemsAreLeftOutWithTheirPlace) {
    testing_support::LogCapture log;
    TrophyRewardDataTypeRegistry types;
    types.Add("coins", [](platform::JsonRecordReader& reader) {
        int amount = 0;
        reader.Read("amount", amount);
        return std::make_shared<const CoinsReward>(amount);
    });
    const auto json = nlohmann::json::parse(R"({"roads": [
        {"collectionId": "daily_quest", "rewards": [
            {"id": "r1", "pointsToClaim": 10, "rewards": [{"type": "coins", "amount": 50}, {"type": "gems"}]},
            {"id": "r2", "pointsToClaim": 30}]},
        {"collectionId": "weekly_quest", "rewards": []}]})");

    const TrophyRoadConfigs roads = TrophyRoadConfigsFile::Load(json, "trophy_roads.json", types);

    ASSERT_EQ(roads.Roads().size(), 2u);
    const TrophyRoadConfig& daily = roads.Roads()[0];
    EXPECT_EQ(daily.CollectionId(), "daily_quest");
    ASSERT_EQ(daily.Rewards().size(), 2u);
    EXPECT_EQ(daily.Rewards()[0].PointsToClaim(), 10);
    ASSERT_EQ(daily.Rewards()[0].RewardsData()->Rewards().size(), 1u);
    EXPECT_TRUE(daily.Rewards()[0].RewardsData()->Rewards()[0]->Equals(CoinsReward(50)));
    EXPECT_TRUE(daily.Rewards()[1].RewardsData()->Rewards().empty());
    EXPECT_EQ(roads.Roads()[1].CollectionId(), "weekly_quest");
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find(
                  "trophy_roads.json: roads[0].rewards[0].rewards[1]: unknown reward type 'gems'"),
              std::string::npos)
        << log.Warnings()[0];
}

}  // namespace
}  // namespace quests_tests
