// PvP's availability: it opens at the threshold level, stays open when the threshold rises later,
// and only an evaluation with force (the developer page) closes it again.
#include <gtest/gtest.h>

#include "economy/support/FakeLevelProvider.h"
#include "pvp/matches/config/PvpConfig.h"
#include "pvp/matches/flow/PvpStateProvider.h"

namespace brevok::Pvp {
namespace {

TEST(PvpStateProviderTest, OpensAtTheThresholdAndStaysOpenUntilForcedOff) {
    economy_testing::FakeLevelProvider levels;
    levels.level = 1;
    PvpConfig config;
    config.Data = {true, 3};
    PvpRemoteConfig remote(nullptr);
    PvpConfigProvider provider(config, remote);
    PvpStateProvider state(levels, provider);
    std::vector<bool> changes;
    state.AvailableChanged.Subscribe([&](bool available) { changes.push_back(available); });
    state.Initialize();

    levels.Set(2);
    const bool atTwo = state.IsAvailable();
    levels.Set(3);
    const bool atThree = state.IsAvailable();
    config.Data.PvpActivateFromLevel = 10;
    levels.Set(4);
    const bool afterRaise = state.IsAvailable();
    state.SetForceAvailable(false);
    state.CheckAvailableState(true);
    const bool forcedOff = state.IsAvailable();
    state.SetForceAvailable(true);
    state.CheckAvailableState(true);
    state.Dispose();

    EXPECT_FALSE(atTwo);
    EXPECT_TRUE(atThree);
    EXPECT_TRUE(afterRaise);
    EXPECT_FALSE(forcedOff);
    EXPECT_TRUE(state.IsAvailable());
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
}

}  // namespace
}  // namespace brevok::Pvp
