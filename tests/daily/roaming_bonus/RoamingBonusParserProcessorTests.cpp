/*
 * Checks how rows of the balance sheet are turned into the roaming bonus config, and that the
 * shipped config and sheet hold the same values. The fixture starts with known asset values and an
 * empty sheet; a test fills the pages it needs, runs the processor and reads the two configs,
 * which the processor changes in place. The last test does the same with the real assets from the
 * source tree.
 */
#include "daily/roaming_bonus/sheet/RoamingBonusParserProcessor.h"

#include <gtest/gtest.h>

#include "BrevokSourceDir.h"
#include "app/balance/EngineSheetLogger.h"
#include "daily/roaming_bonus/RoamingBonusConfigsAssetInstaller.h"
#include "platform/store/NumberCulture.h"
#include "support/LogCapture.h"
#include "support/TaskValue.h"

namespace brevok::RoamingBonus {
namespace {

// The sheet container needs a logger, but these tests have no use for its messages. Warnings that
// matter are read through LogCapture instead.
class NoSheetLogger final : public Quenby::BalanceSheets::ISheetLogger {
public:
    void Log(Quenby::BalanceSheets::SheetLogLevel, std::string_view) override {}
    [[nodiscard]] bool IsEnabled(Quenby::BalanceSheets::SheetLogLevel) const override { return false; }
};

// Rewards are taken by value so that each one can be moved into its own element of the row, in the
// order given.
RoamingBonusSheetContainer::RewardRow Row(const char* id, app::ECostType cost, int costAmount,
                                          std::vector<project::Rewards::RewardSheetData> rewards) {
    RoamingBonusSheetContainer::RewardRow row;
    row.Id = id;
    row.cost = {cost, costAmount};
    for (auto& reward : rewards) {
        row.elements.push_back({std::move(reward)});
    }
    return row;
}

class RoamingBonusParserProcessorTest : public ::testing::Test {
protected:
    RoamingBonusParserProcessorTest() {
        // None of these numbers appears in the same field of the sheet rows below, so a test can
        // tell a value that was kept from one that was overwritten.
        _common.Setup(7, 30, 40, 9.0f, 2);
        RoamingBonusRewardGroupData asset;
        asset.Setup("asset_group", app::ECostType::FREE, {});
        _groups.Setup({asset});
    }

    // The order of the members matters: the sheet is built with the logger and the processor with
    // both configs, so each has to stand below what it is given.
    NoSheetLogger _logger;
    RoamingBonusSheetContainer _sheet{_logger};
    RoamingBonusCommonDataConfig _common;
    RoamingBonusRewardGroupDataConfig _groups;
    RoamingBonusCsvParserProcessor _processor{_common, _groups};
};

// Cooldowns lose their fraction and are not rounded: 90.9 becomes 90, where rounding would give
// 91. The second row has other values in each field, such as level 99, so reading it by mistake
// would fail the checks.
TEST_F(RoamingBonusParserProcessorTest, TheFirstConfigsRowSetsTheNumbersWithWholeSecondCooldowns) {
    _sheet.configs = {{"first", 4, {90.9f, 180.2f}, 15, 6}, {"second", 99, {1.0f, 2.0f}, 1, 1}};

    _processor.Process(_sheet);

    EXPECT_EQ(_common.AvailableFromLevel(), 4);
    EXPECT_EQ(_common.MinCooldownSeconds(), 90);
    EXPECT_EQ(_common.MaxCooldownSeconds(), 180);
    EXPECT_FLOAT_EQ(_common.MoveTimeSeconds(), 15.0f);
    EXPECT_EQ(_common.DailyMaxShowCount(), 6);
}

TEST_F(RoamingBonusParserProcessorTest, AnEmptyConfigsPageIsLoggedAndTheAssetsValuesStay) {
    testing_support::LogCapture log;

    // The sheet is untouched here, so its rewards page is empty as well, and the asset's reward
    // group has to stay along with the numbers.
    _processor.Process(_sheet);

    EXPECT_TRUE(log.AnyWarningContains("the configs page has no row"));
    EXPECT_EQ(_common.AvailableFromLevel(), 7);
    EXPECT_EQ(_common.MinCooldownSeconds(), 30);
    ASSERT_EQ(_groups.RewardGroups().size(), 1u);
    EXPECT_EQ(_groups.RewardGroups()[0].Id, "asset_group");
}

// The refused row stands between two good ones, which shows that a refusal neither stops the
// processing nor leaves a gap: "second" ends up at index 1. The group set by the fixture is gone,
// so accepted rows replace the list and are not added to it.
TEST_F(RoamingBonusParserProcessorTest, RewardRowsBecomeGroupsInOrderAndARowOfAnotherCostIsRefused) {
    using project::Rewards::ERewardType;
    _sheet.rewards = {Row("first", app::ECostType::FREE, 5, {{ERewardType::CURRENCY, "Soft", 100}}),
                      Row("no_cost", app::ECostType::NONE, 0, {{ERewardType::CURRENCY, "Soft", 1}}),
                      Row("second", app::ECostType::ADS, 9,
                          {{ERewardType::CURRENCY, "Hard", 3}, {ERewardType::SKINS_BOOSTER, "blue", 1}})};
    testing_support::LogCapture log;

    _processor.Process(_sheet);

    const auto& groups = _groups.RewardGroups();
    // Asserted, not just expected, because the lines below index into the list and would read past
    // its end if a group were absent.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].Id, "first");
    EXPECT_EQ(groups[0].CostType, app::ECostType::FREE);
    EXPECT_EQ(groups[1].Id, "second");
    EXPECT_EQ(groups[1].CostType, app::ECostType::ADS);
    ASSERT_EQ(groups[1].RewardDataCollection.size(), 2u);
    EXPECT_EQ(groups[1].RewardDataCollection[1].RewardType, ERewardType::SKINS_BOOSTER);
    EXPECT_FLOAT_EQ(groups[1].RewardDataCollection[0].RewardAmount, 3.0f);
    EXPECT_TRUE(log.AnyWarningContains("rewards row 'no_cost' refused"));
}

TEST(RoamingBonusShippedContentTest, TheShippedConfigAndSheetAgreeAndLoadWithoutWarnings) {
    // Capturing starts before the config is loaded, so warnings from the load count as well as
    // those from filling and processing the sheet.
    testing_support::LogCapture log;
    RoamingBonusConfigsAsset asset =
        RoamingBonusConfigsAssetInstaller::LoadConfig(BREVOK_SOURCE_DIR "/assets");
    // Both values are copies. The processor writes into the asset, so a reference would end up
    // comparing the sheet's result with itself.
    const RoamingBonusCommonDataConfig shipped = asset.Common;
    const std::vector<RoamingBonusRewardGroupData> groups = asset.RewardGroups.RewardGroups();
    ASSERT_FALSE(groups.empty());
    EXPECT_EQ(groups.front().CostType, app::ECostType::FREE);
    EXPECT_EQ(asset.Visuals.Items.size(), 1u);

    Quenby::BalanceSheets::EngineSheetLogger logger;
    RoamingBonusSheetContainer sheet(logger);
    // The invariant culture keeps decimal numbers in the sheet from being read by the regional
    // settings of the machine that runs the test.
    sheet.Fill(BREVOK_SOURCE_DIR "/assets/balance/roaming_bonus", platform::NumberCulture::Invariant());
    RoamingBonusCsvParserProcessor processor(asset.Common, asset.RewardGroups);
    EXPECT_TRUE(testing_support::ValueOf(processor.TryProcess(sheet)));

    EXPECT_EQ(asset.Common.AvailableFromLevel(), shipped.AvailableFromLevel());
    EXPECT_EQ(asset.Common.MinCooldownSeconds(), shipped.MinCooldownSeconds());
    EXPECT_EQ(asset.Common.MaxCooldownSeconds(), shipped.MaxCooldownSeconds());
    EXPECT_FLOAT_EQ(asset.Common.MoveTimeSeconds(), shipped.MoveTimeSeconds());
    EXPECT_EQ(asset.Common.DailyMaxShowCount(), shipped.DailyMaxShowCount());
    ASSERT_EQ(asset.RewardGroups.RewardGroups().size(), groups.size());
    // Groups are compared by position, so the sheet has to list them in the same order as the
    // config, and the rewards inside each group as well.
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const auto& sheetGroup = asset.RewardGroups.RewardGroups()[i];
        EXPECT_EQ(sheetGroup.Id, groups[i].Id);
        EXPECT_EQ(sheetGroup.CostType, groups[i].CostType);
        ASSERT_EQ(sheetGroup.RewardDataCollection.size(), groups[i].RewardDataCollection.size())
            << sheetGroup.Id;
        for (std::size_t r = 0; r < groups[i].RewardDataCollection.size(); ++r) {
            EXPECT_EQ(sheetGroup.RewardDataCollection[r].RewardId,
                      groups[i].RewardDataCollection[r].RewardId);
            EXPECT_FLOAT_EQ(sheetGroup.RewardDataCollection[r].RewardAmount,
                            groups[i].RewardDataCollection[r].RewardAmount);
        }
    }
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
}

}  // namespace
}  // namespace brevok::RoamingBonus
