/*
 * Checks what decides whether daily operations are open: the remote or local switch, the opening
 * level, and the last report of the generation check. The first test builds its own config
 * provider for each case, while the fixture drives the state provider over the rig and collects
 * the raised states in order. Reports come in through SyncStateAfterGenerationCheck and level
 * gains through the gameplay data, and both feed the same available state. The last test turns to
 * balance data: skin multipliers, and win rewards that stay in place when a new balance says the
 * same.
 */
#include "daily/operations/config/DailyOperationsAvailableStateProvider.h"

#include <gtest/gtest.h>

#include "daily/operations/support/DailyOperationsRig.h"

namespace {

using namespace daily_operations_testing;

TEST(DailyOperationsConfigProvider, GateFollowsTheLocalOrRemoteSwitchAndTheOpeningLevel) {
    // The remote value gives enabled unless it is ignored or absent; then localEnabled counts.
    // canUse needs the level as well, so level 9 leaves enabled true but canUse false.
    struct Case {
        const char* name;
        bool ignoreRemote;
        bool localEnabled;
        bool hasRemote;
        bool remoteEnabled;
        int level;
        bool enabled;
        bool canUse;
        bool remoteRead;
    };
    // The config opens at level 10.
    const Case cases[] = {
        {"remote off beats local on", false, true, true, false, 12, false, false, true},
        {"remote on beats local off", false, false, true, true, 12, true, true, true},
        {"no remote value: local", false, true, false, false, 12, true, true, true},
        {"ignored remote is never read", true, true, true, false, 12, true, true, false},
        {"opening level itself opens", false, true, true, true, 10, true, true, true},
        {"below the opening level", false, true, true, true, 9, true, false, true},
    };
    for (const Case& c : cases) {
        DailyOperationsRig rig;
        rig.config.SetRemoteConfigData({c.ignoreRemote, c.localEnabled});
        rig.remote.hasValue = c.hasRemote;
        rig.remote.value = c.remoteEnabled;
        // The level is stored before the controller over that store is built, so the controller
        // cannot start from an older value.
        rig.store.SetInt("absolute-level-num", c.level);
        brevok::Gameplays::GameplayDataController gameplayData(rig.store);
        Configs::DailyOperationsConfigProvider provider(rig.config, rig.remote, gameplayData);

        EXPECT_EQ(provider.IsEnabled(), c.enabled) << c.name;
        EXPECT_EQ(provider.CanUseOnCurrentLevel(), c.canUse) << c.name;
        EXPECT_EQ(rig.remote.reads > 0, c.remoteRead) << c.name;
    }
}

class DailyOperationsAvailableStateProviderTest : public ::testing::Test {
protected:
    DailyOperationsRig rig;
    Configs::DailyOperationsAvailableStateProvider provider{rig.configProvider, rig.gameplayData};
    std::vector<bool> changes;

    void SetUp() override {
        // Subscribing comes before Initialize so that a state raised during initialization would
        // be recorded too.
        provider.AvailableStateChanged.Subscribe([this](bool state) { changes.push_back(state); });
        provider.Initialize();
    }
    void TearDown() override { provider.Dispose(); }
};

TEST_F(DailyOperationsAvailableStateProviderTest,
       AvailableOnlyAfterACheckPreparedTheDayAndRaisedOnChangesOnly) {
    EXPECT_FALSE(provider.IsAvailableState()) << "the gate is open, but no check has reported";

    provider.SyncStateAfterGenerationCheck(true);
    // The repeated true must raise nothing: three reports leave two recorded changes.
    provider.SyncStateAfterGenerationCheck(true);
    provider.SyncStateAfterGenerationCheck(false);

    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(provider.AvailableFromLevel(), 10);
}

TEST_F(DailyOperationsAvailableStateProviderTest, LevelUpOpensTheGateWithTheLastReportedCheck) {
    // The opening level moves to 14 while the rig stands at 12, so a positive report is not enough
    // yet. Two level gains then open the gate without another report, which shows that the
    // provider remembers the last one.
    rig.config.SetBalance(14, false);
    provider.SyncStateAfterGenerationCheck(true);
    EXPECT_FALSE(provider.IsAvailableState());

    rig.gameplayData.IncAbsoluteLevelNum();  // 13
    rig.gameplayData.IncAbsoluteLevelNum();  // 14

    EXPECT_TRUE(provider.IsAvailableState());
    EXPECT_EQ(changes, std::vector<bool>{true});
}

TEST(DailyOperationsConfig, BotSkinMultiplierByKindAndWinRewardsKeptWhenEqualIgnoringCase) {
    const Configs::DailyOperationsBotSkinLevelMultipliers multipliers{1.5f, 2.0f, 3.0f};
    using Quenby::SkinSystem::SkinType;
    EXPECT_EQ(multipliers.GetMultiplier(SkinType::Building), 1.5f);
    EXPECT_EQ(multipliers.GetMultiplier(SkinType::Fighter), 2.0f);
    EXPECT_EQ(multipliers.GetMultiplier(SkinType::Leader), 3.0f);
    EXPECT_THROW((void)multipliers.GetMultiplier(SkinType::Color), std::out_of_range);

    Configs::DailyOperationsWinRewardsConfig rewards;
    rewards.SetBalance({{"Mission_1", SoftRewards(100)}});
    // Two addresses are kept. A list refilled in place could leave the entry where it was, but the
    // reward it holds through a pointer would then be a different object.
    const Configs::WinRewardsData* before = &rewards.WinRewards().front();
    const project::Rewards::BaseRewardData* reward =
        rewards.WinRewards().front().Rewards.Rewards().front().get();
    rewards.SetBalance({{"MISSION_1", SoftRewards(100)}});
    EXPECT_EQ(&rewards.WinRewards().front(), before);
    EXPECT_EQ(rewards.WinRewards().front().Rewards.Rewards().front().get(), reward)
        << "the present sets are kept";
    // The name still matches when case is ignored, but the amount differs, so this balance has to
    // replace the kept one.
    rewards.SetBalance({{"mission_1", SoftRewards(120)}});
    EXPECT_EQ(rewards.WinRewards().front().Rewards.Rewards().front()->RewardAmount(), 120);
    EXPECT_TRUE(Configs::DailyOperationsWinRewardsConfig::IsSameBalanceData({}, {}));
}

}  // namespace
