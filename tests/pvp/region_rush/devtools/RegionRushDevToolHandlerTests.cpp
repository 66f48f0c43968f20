/*
 * Runs the race's developer page against a full rig, first raising one rival and then winning the
 * stage outright, and checks the pay, the next stage and the analytics sent.
 */
#include <gtest/gtest.h>

#include "pvp/region_rush/devtools/RegionRushDevToolHandler.h"
#include "pvp/region_rush/stages/RegionRushPlayerWinStreakSystem.h"
#include "pvp/region_rush/support/RegionRushRig.h"

namespace brevok::RegionRush {
namespace {

TEST(RegionRushDevToolHandlerTest, WinByPlayerPaysARunningStageWhateverItsStreakAndPlusOneRaisesARival) {
    testing::RegionRushRig rig;
    RegionRushDevToolHandler page(nullptr, rig.Race(), rig.Flow(), rig.Bots(), rig.Events(),
                                  rig.Get<RegionRushPlayerWinStreakSystem>(), nullptr);
    rig.Race().ChangeSystemStartState(true);
    // One win of the three that a stage needs, so the finish below can come only from the page.
    rig.WinBattles(1);
    // Read after the battle, so the 100 below is what WinByPlayer paid.
    const double soft = rig.Soft();
    int levelChanges = 0;
    rig.Events().BotLevelChanged.Subscribe([&] { ++levelChanges; });

    page.RaiseBotLevel(2);
    EXPECT_EQ(levelChanges, 1);
    EXPECT_EQ(rig.Bots().BotsData()[2]->Level(), 1);

    page.WinByPlayer();

    EXPECT_DOUBLE_EQ(rig.Soft(), soft + 100);
    EXPECT_EQ(rig.StageIndex(), 1);
    EXPECT_FALSE(rig.Race().IsSystemStarted());
    EXPECT_EQ(rig.Sent("meta_progression").back().parameters.at("action"), "complete");
}

}  // namespace
}  // namespace brevok::RegionRush
