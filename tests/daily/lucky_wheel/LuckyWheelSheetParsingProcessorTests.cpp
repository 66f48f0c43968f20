// The "daily_rewards" page over the sectors: configured ids take their row, others are reported, and
// the sheet never adds or removes a sector. The shipped content loads whole and agrees with its sheet.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/balance/EngineSheetLogger.h"
#include "daily/lucky_wheel/installers/LuckyWheelConfigsAssetInstaller.h"
#include "daily/lucky_wheel/sheet/LuckyWheelSheetParsingProcessor.h"
#include "daily/lucky_wheel/support/LuckyWheelRig.h"
#include "support/LogCapture.h"
#include "support/TaskValue.h"

namespace lucky_wheel_testing {
namespace {

// Makes a page row whose reward list holds one element of the given Soft amount, so a test varies
// just the id, weight, jackpot flag and amount.
LuckyWheelSheetContainer::Row Row(std::string id, int weight, bool isJackpot, int soft) {
    LuckyWheelSheetContainer::Row row;
    row.Id = std::move(id);
    row.weight = weight;
    row.is_jackpot = isJackpot;
    row.elements.push_back({{project::Rewards::ERewardType::CURRENCY, "Soft", soft}});
    return row;
}

// Members are built in declaration order, and that order matters: the sheet is given the logger
// and the processor is given config, so each has to follow what it takes. The processor writes
// into config itself, which is why the tests read the outcome there.
class LuckyWheelSheetParsingProcessorTest : public ::testing::Test {
protected:
    testing_support::LogCapture log;
    Quenby::BalanceSheets::EngineSheetLogger logger;
    LuckyWheelSheetContainer sheet{logger};
    LuckyWheelRewardsConfig config = EightSectors();
    LuckyWheelCsvSheetParsingProcessor processor{config};
};

TEST_F(LuckyWheelSheetParsingProcessorTest, RowsOfConfiguredSectorsSetTheirBalanceAndOthersAreReported) {
    // Sector s2 starts with weight 1, no jackpot flag and 10 Soft, so its row changes all three
    // values. The second row's id matches no sector.
    sheet.DailyRewardsSheet = {Row("s2", 40, true, 777), Row("unknown", 5, false, 1)};

    EXPECT_TRUE(testing_support::ValueOf(processor.TryProcess(sheet)));

    // The count stays at eight because the unmatched row did not become a ninth sector.
    ASSERT_EQ(config.RewardConfigs().size(), 8u);
    const LuckyWheelRewardConfig& changed = *config.GetReward("s2");
    EXPECT_EQ(changed.Weight(), 40);
    EXPECT_TRUE(changed.IsJackpot());
    ASSERT_EQ(changed.RewardsData().Rewards().size(), 1u);
    EXPECT_EQ(changed.RewardsData().Rewards()[0]->RewardAmount(), 777);
    // s3 has no row on the page, so it keeps the weight of 1 that EightSectors gave it.
    EXPECT_EQ(config.GetReward("s3")->Weight(), 1);
    EXPECT_FALSE(config.ContainsReward("unknown"));
    EXPECT_TRUE(
        log.AnyWarningContains("BaseLuckyWheelSheetParsingProcessor->ParseDailyRewards: Reward config not "
                               "found for reward id: unknown"));
}

TEST_F(LuckyWheelSheetParsingProcessorTest, AnEmptyPageChangesNothing) {
    // Nothing has filled the sheet, so the page has no rows. That still counts as success and is
    // reported by a single Info line.
    EXPECT_TRUE(testing_support::ValueOf(processor.TryProcess(sheet)));

    EXPECT_EQ(config.GetReward("s3")->Weight(), 1);
    EXPECT_EQ(log.Count(platform::LogLevel::Info, "Daily rewards sheet is not valid"), 1);
}

TEST(ShippedLuckyWheelContentTest, TheContentLoadsWholeAndTheSheetAgreesWithIt) {
    const char* assets = std::getenv("BREVOK_ASSETS");
    // Stops the test when the variable is unset, since a path must not be built from a null
    // pointer.
    ASSERT_NE(assets, nullptr);
    const std::filesystem::path root(assets);
    testing_support::LogCapture log;

    LuckyWheelConfigs configs = LuckyWheelConfigsAssetInstaller::LoadConfigs(root);
    Quenby::BalanceSheets::EngineSheetLogger logger;
    LuckyWheelSheetContainer sheet(logger);
    sheet.Fill(root / "balance/lucky_wheel", platform::NumberCulture::Invariant());
    LuckyWheelCsvSheetParsingProcessor processor(configs._rewardsConfig);
    // Weights and flags are copied before TryProcess because it edits this same config in place.
    // Without the copies the loop below would compare the config with itself.
    std::vector<std::pair<int, bool>> before;
    for (const LuckyWheelRewardConfig& sector : configs._rewardsConfig.RewardConfigs()) {
        before.emplace_back(sector.Weight(), sector.IsJackpot());
    }
    const auto rewardsBefore = configs._rewardsConfig.RewardConfigs()[7].RewardsData().Rewards();

    EXPECT_TRUE(testing_support::ValueOf(processor.TryProcess(sheet)));

    // The streamed message is evaluated just when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
    ASSERT_EQ(sheet.DailyRewardsSheet.size(), 8u);
    // Asserted before the loop, which indexes the sectors by positions counted before processing.
    ASSERT_EQ(configs._rewardsConfig.RewardConfigs().size(), 8u);
    for (std::size_t i = 0; i < before.size(); ++i) {
        const LuckyWheelRewardConfig& sector = configs._rewardsConfig.RewardConfigs()[i];
        EXPECT_EQ(std::make_pair(sector.Weight(), sector.IsJackpot()), before[i]) << sector.Id();
    }
    EXPECT_EQ(configs._rewardsConfig.RewardConfigs()[7].RewardsData().Rewards(), rewardsBefore);
    EXPECT_TRUE(configs._wheelSpinsCurrencyConfig.ClaimSteps().front().IsFree());
    // The local level agrees with the shipped remote default.
    EXPECT_EQ(configs._config.RemoteConfigData().ActivateFromLevel(), 8);
}

}  // namespace
}  // namespace lucky_wheel_testing
