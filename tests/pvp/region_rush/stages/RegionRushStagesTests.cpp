/*
 * Plays stages of the region race on a RegionRushRig, and pushes balance rows through the sheet
 * processors into a config. The claim tests start the race, win the three battles a rig stage asks
 * for, claim, and then read what the store has committed. The sheet tests judge the result by the
 * stages left in the config and by captured warnings, so the LogCapture has to exist before the
 * processor or the loader runs. The last test does the same with the shipped assets, where no
 * warning is accepted.
 */
#include <gtest/gtest.h>

#include "BrevokSourceDir.h"
#include "app/balance/EngineSheetLogger.h"
#include "battle/rewards/RewardSheetData.h"
#include "platform/store/NumberCulture.h"
#include "pvp/region_rush/model/RegionRushStateSystem.h"
#include "pvp/region_rush/sheet/RegionRushSheetParsingProcessor.h"
#include "pvp/region_rush/stages/RegionRushConfigWrapper.h"
#include "pvp/region_rush/stages/RegionRushConfigsAssetInstaller.h"
#include "pvp/region_rush/stages/RegionRushCurrencyByLevelRewardsSystem.h"
#include "pvp/region_rush/stages/RegionRushPlayerWinStreakSystem.h"
#include "pvp/region_rush/stages/RegionRushRewardsSystem.h"
#include "pvp/region_rush/support/RegionRushRig.h"
#include "support/LogCapture.h"
#include "support/TaskValue.h"

namespace brevok::RegionRush {
namespace {

using testing::Currency;
using testing::RegionRushRig;
using testing::Stage;

// With three stages the index wraps modulo three: 3 gives stage 0 and 4 gives stage 1. Addresses
// are compared, so the wrapper has to hand out the config's own element; an equal copy would fail.
TEST(RegionRushStagesTest, AStageIndexPastTheTableWrapsAround) {
    RegionRushConfig config = testing::RigConfig();
    RegionRushConfigWrapper wrapper(config);
    const struct {
        int index;
        int expected;
    } cases[] = {{0, 0}, {2, 2}, {3, 0}, {4, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(&wrapper.GetDataForStage(c.index),
                  &config.StagesData()[static_cast<std::size_t>(c.expected)])
            << c.index;
    }
}

TEST(RegionRushStagesTest, TheClaimCommitsItsMarkTheNextStageAndTheRewardsInOneSave) {
    RegionRushRig rig;
    rig.Race().ChangeSystemStartState(true);
    rig.WinBattles(3);
    const double soft = rig.Soft();
    int saves = 0;
    bool wholeAtFirstCommit = false;
    // Runs on each save but judges the first one alone, because an app killed right after that
    // commit restarts from exactly this state. A pay or a stage move that came in a second save
    // would leave wholeAtFirstCommit false.
    rig.store.onSave = [&] {
        if (++saves == 1) {
            const auto& committed = rig.store.committed;
            // The default of -1 separates a key that was never committed from a stored 0, which is
            // the value expected for the win streak.
            wholeAtFirstCommit = committed.GetInt(RegionRushStageController::Key, -1) == 1 &&
                                 committed.GetInt(RegionRushPlayerWinStreakSystem::Key, -1) == 0 &&
                                 rig.Soft() == soft + 100;
        }
    };

    rig.Race().RequestCollectRewardsAndMoveToNextStage({});

    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(wholeAtFirstCommit);
    // What a kill after the commit leaves: the next stage, nothing left to collect.
    rig.store.onSave = {};
    // The race is rebuilt from the store while the economy lives on, so the Soft check at the end
    // proves that the refused second collect paid nothing more.
    rig.Restart();
    EXPECT_EQ(rig.StageIndex(), 1);
    EXPECT_FALSE(rig.Race().CanCollectStageRewards());
    EXPECT_FALSE(rig.Race().TryCollectStageRewards());
    EXPECT_DOUBLE_EQ(rig.Soft(), soft + 100);
}

TEST(RegionRushStagesTest, AStageWithoutRewardsStillCommitsItsMove) {
    RegionRushRig rig;
    // Index 2 is the rig's stage without rewards and also its last, so the move after the claim
    // wraps to 0.
    rig.Get<RegionRushStageController>().ChangeStageNumber(2);
    rig.Race().ChangeSystemStartState(true);
    rig.WinBattles(3);
    int saves = 0;
    rig.store.onSave = [&] { ++saves; };

    rig.Race().RequestCollectRewardsAndMoveToNextStage({});

    EXPECT_EQ(saves, 1);
    // Index 0 has to be written explicitly: if the wrap were not committed, the read would give -1
    // or the old 2.
    EXPECT_EQ(rig.store.committed.GetInt(RegionRushStageController::Key, -1), 0);
    EXPECT_EQ(rig.Sent("regular_event_finish").back().parameters.at("reward"), "");
}

// The first Reset finds the streak at 0 already and must stay silent. One win then raises 1 and
// the second Reset raises 0, so an extra event from the first Reset or from the start would show
// up in the list.
TEST(RegionRushStagesTest, TheWinStreakRaisesItsEventOnlyOnAChange) {
    RegionRushRig rig;
    std::vector<int> counts;
    rig.Events().WinStreakCountChanged.Subscribe([&](int count) { counts.push_back(count); });
    rig.Race().Reset(false);
    rig.Race().ChangeSystemStartState(true);
    rig.WinBattles(1);
    rig.Race().Reset(false);
    EXPECT_EQ(counts, (std::vector<int>{1, 0}));
}

TEST(RegionRushStagesTest, TheSoftAmountIsFixedAtAStartOnlyWhenItIsZero) {
    RegionRushRig rig;
    auto& soft = rig.Get<RegionRushCurrencyByLevelRewardsSystem>();
    // Set before the start, so a start that recalculated the amount would overwrite the 7.
    soft.ChangeAmount(7);
    rig.Race().ChangeSystemStartState(true);
    EXPECT_EQ(soft.GetRewardsAmount(), 7);
    rig.Race().Reset(false);
    EXPECT_EQ(soft.GetRewardsAmount(), 0);
}

// Builds a sheet row that is valid unless the arguments break it. The speed is the same for all
// rows, so a refusal can be traced to the level count, the range or the rewards.
RegionRushSheetContainer::Row Row(const char* id, int levels, float min, float max,
                                  std::vector<project::Rewards::RewardSheetData> rewards = {}) {
    RegionRushSheetContainer::Row row;
    row.Id = id;
    row.levels_per_minute = 2.0f;
    row.levels_in_stage = levels;
    row.random_range = {min, max};
    for (auto& reward : rewards) {
        // Each reward gets an element of its own, as a sheet row with several reward entries would
        // have.
        row.elements.push_back({reward});
    }
    return row;
}

// Points the shared parsing steps at the test's own config. It keeps a reference, so the config
// has to outlive the processor and shows the result directly after Process.
class TestProcessor final : public BaseRegionRushParserProcessor {
public:
    explicit TestProcessor(RegionRushConfig& config) : _config(config) {}

protected:
    RegionRushConfig& GetRegionRushConfigs() override { return _config; }

private:
    RegionRushConfig& _config;
};

// Drops whatever the sheet container reports. The refusals these tests look for are read from
// LogCapture instead.
class NoSheetLogger final : public Quenby::BalanceSheets::ISheetLogger {
public:
    void Log(Quenby::BalanceSheets::SheetLogLevel, std::string_view) override {}
    [[nodiscard]] bool IsEnabled(Quenby::BalanceSheets::SheetLogLevel) const override { return false; }
};

TEST(RegionRushStagesTest, TheSheetRefusesEachBadRowWithItsKeyAndKeepsTheOthers) {
    using project::Rewards::ERewardType;
    RegionRushConfig config = testing::RigConfig();
    NoSheetLogger logger;
    RegionRushSheetContainer sheet(logger);
    // The bad rows stand between the good ones, so the test also shows that a refusal does not
    // stop the rows after it. They fail for zero levels, for a minimum of 0.9 above a maximum of
    // 0.5, and for a booster with amount 0.
    sheet.stages = {Row("good_1", 3, 0.5f, 0.9f, {{ERewardType::CURRENCY, "Soft", 50}}),
                    Row("no_levels", 0, 0.5f, 0.9f), Row("backwards", 3, 0.9f, 0.5f),
                    Row("empty_booster", 3, 0.5f, 0.9f, {{ERewardType::SKINS_BOOSTER, "blue_booster", 0}}),
                    Row("good_2", 4, 0.2f, 0.3f)};
    testing_support::LogCapture log;
    TestProcessor processor(config);

    processor.Process(sheet);

    // Asserted rather than expected, since the next lines index both stages.
    ASSERT_EQ(config.StagesData().size(), 2u);
    EXPECT_EQ(config.StagesData()[0].LevelsInStage, 3);
    EXPECT_EQ(config.StagesData()[1].LevelsInStage, 4);
    for (const char* key : {"no_levels", "backwards", "empty_booster"}) {
        EXPECT_TRUE(log.AnyWarningContains(std::string("'") + key + "' refused")) << key;
    }
    // Two stages remain but RigConfig has a single visual entry. That costs a warning, while the
    // stage itself is kept.
    EXPECT_TRUE(log.AnyWarningContains("stage 2 has no visual entry"));
}

TEST(RegionRushStagesTest, AnEmptyOrWhollyRefusedPageKeepsTheConfigsStages) {
    for (const bool empty : {true, false}) {
        RegionRushConfig config = testing::RigConfig();
        NoSheetLogger logger;
        RegionRushSheetContainer sheet(logger);
        if (!empty) {
            sheet.stages = {Row("no_levels", 0, 0.5f, 0.9f)};
        }
        testing_support::LogCapture log;
        TestProcessor processor(config);
        processor.Process(sheet);
        EXPECT_EQ(config.StagesData().size(), 3u) << empty;
        // Both pages leave the three stages in place, but this warning belongs to the empty page
        // alone; a page whose rows were all refused must not raise it.
        EXPECT_EQ(log.AnyWarningContains("Region rush stages sheet is not valid"), empty);
    }
}

TEST(RegionRushStagesTest, TheShippedConfigHasFourUsableStagesWithAVisualEachAndTheSheetAgrees) {
    testing_support::LogCapture log;
    RegionRushConfig config = RegionRushConfigsAssetInstaller::LoadConfig(BREVOK_SOURCE_DIR "/assets");
    EXPECT_EQ(config.BotsCount(), 5);
    ASSERT_EQ(config.StagesData().size(), 4u);
    RegionRushConfigWrapper wrapper(config);
    for (int number = 1; number <= 4; ++number) {
        // Stage data is looked up by a zero-based index and visuals by a one-based number, so
        // stage 1 pairs index 0 with RegionNumber 1.
        const auto& stage = wrapper.GetDataForStage(number - 1);
        EXPECT_GE(stage.LevelsInStage, 3);
        EXPECT_LE(stage.LevelsInStage, 6);
        EXPECT_EQ(wrapper.GetVisualDataForStage(number).RegionNumber, number);
    }
    // A copy, because the processor below writes into the same config and the comparison needs the
    // values from before.
    const std::vector<RegionRushStageData> shipped = config.StagesData();

    Quenby::BalanceSheets::EngineSheetLogger logger;
    RegionRushSheetContainer sheet(logger);
    // The invariant culture makes the decimal numbers in the sheet read alike whatever the
    // machine's locale is.
    sheet.Fill(BREVOK_SOURCE_DIR "/assets/balance/region_rush", platform::NumberCulture::Invariant());
    RegionRushCsvParserProcessor processor(config);
    EXPECT_TRUE(testing_support::ValueOf(processor.TryProcess(sheet)));

    EXPECT_EQ(sheet.stages.size(), 4u);
    ASSERT_EQ(config.StagesData().size(), shipped.size());
    for (std::size_t i = 0; i < shipped.size(); ++i) {
        EXPECT_TRUE(config.StagesData()[i].Equals(shipped[i])) << i;
    }
    // The streamed message is evaluated only when the expectation fails, so front() is not reached
    // on an empty list.
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
}

}  // namespace
}  // namespace brevok::RegionRush
