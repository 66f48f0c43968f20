/*
 * Checks that the idle earning configs, whether loaded from JSON or filled from a balance sheet,
 * drop a reward row of an unsupported type with one logged error and keep the other rows of its
 * level. The sheet test starts from configs that already hold values, which shows the pages that
 * replace them and the empty page that does not. Each test creates its log capture first, because
 * the dropped rows are checked through the log.
 */
#include <gtest/gtest.h>

#include "daily/idle_earning/IdleEarningRewardsConfigs.h"
#include "daily/idle_earning/sheet/IdleEarningCsvParserProcessor.h"
#include "support/LogCapture.h"

namespace {

using namespace brevok::IdleEarning;
using project::Rewards::ERewardType;

// Supplies the base processor with the configs it writes to. It holds a reference, so the configs
// must outlive the processor.
class TestProcessor final : public BaseIdleEarningParsingProcessor {
public:
    explicit TestProcessor(IdleEarningRewardsConfigs& configs) : _configs(configs) {}

protected:
    IdleEarningRewardsConfigs& GetIdleEarningRewardsConfigs() override { return _configs; }

private:
    IdleEarningRewardsConfigs& _configs;
};

// Reports every level as disabled and discards what it is given, so the sheet's own messages stay
// out of the checks.
class NullSheetLogger final : public Quenby::BalanceSheets::ISheetLogger {
public:
    void Log(Quenby::BalanceSheets::SheetLogLevel, std::string_view) override {}
    [[nodiscard]] bool IsEnabled(Quenby::BalanceSheets::SheetLogLevel) const override { return false; }
};

TEST(IdleEarningRewardsConfigs, ARowOfAnUnsupportedTypeIsLoggedAtLoadAndDropped) {
    testing_support::LogCapture log;
    const auto configs = IdleEarningRewardsConfigs::Load(nlohmann::json::parse(R"({
        "idle_earning_rewards": [{"level": 1, "rewards": [
            {"reward_type": "SKIN", "id": "knight", "rate": 1},
            {"reward_type": "CURRENCY", "id": "Soft", "rate": 120},
            {"reward_type": "SKINS_BOOSTER", "id": "blue_booster", "rate": 0.1}]}]})"),
                                                         "idle.json");
    ASSERT_EQ(configs.IdleEarningRewards().size(), 1u);
    const auto& rows = configs.IdleEarningRewards()[0].Rewards;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].RewardType, ERewardType::CURRENCY);
    EXPECT_EQ(rows[1].RewardType, ERewardType::SKINS_BOOSTER);
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "knight"), 1);
}

TEST(BaseIdleEarningParsingProcessor, AnEmptyPageKeepsTheAssetsValuesAndTheOthersApply) {
    testing_support::LogCapture log;
    IdleEarningRewardsConfigs configs;
    // These values must survive: the sheet below fills the rewards and instant reward pages but
    // leaves the idle reward page empty.
    configs.SetIdleRewardConfig({{30, 720}, 60, true});
    NullSheetLogger logger;
    IdleEarningSheetContainer sheet(logger);
    // One level with two rewards, a currency and an unsupported skin, so one of them is expected
    // to remain.
    sheet.rewards.push_back(
        {1, {{{ERewardType::CURRENCY, "Soft", 90.0f, true}}, {{ERewardType::SKIN, "knight", 1.0f, true}}}});
    sheet.instant_reward.push_back({"instant", 5, 90, true});

    TestProcessor(configs).Process(sheet);

    EXPECT_EQ(configs.IdleRewardConfig(), (IdleRewardConfigData{{30, 720}, 60, true}));
    EXPECT_EQ(configs.InstantRewardConfig(), (InstantRewardConfigData{5, 90, true}));
    ASSERT_EQ(configs.IdleEarningRewards().size(), 1u);
    EXPECT_EQ(configs.IdleEarningRewards()[0].Rewards.size(), 1u) << "the skin row is dropped";
    EXPECT_TRUE(log.AnyWarningContains("Idle reward sheet is not valid"));
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "knight"), 1);
}

}  // namespace
