/*
 * Checks two ways of overriding battle settings while debugging: upgrade levels forced per owner,
 * and a level and stage forced from a tool page. The upgrade provider is asked for single owner
 * and type pairs and reads its config at the time of the call. The page test wires one
 * LevelsDebugDataProvider into both the page and the funnel, so a choice made on the page changes
 * the position the funnel gives to the level system.
 */
#include <gtest/gtest.h>

#include "battle/debug/LevelsDebugDevTool.h"
#include "battle/debug/PlayersUpgradesDebugDataProvider.h"
#include "battle/levels/LevelConfig.h"
#include "battle/levels/LevelSystem.h"
#include "battle/levels/LevelsConfigs.h"
#include "battle/levels/LevelsContainer.h"
#include "battle/levels/LevelsDebugConfig.h"
#include "battle/levels/LevelsFunnelController.h"
#include "battle/progress/ILevelProvider.h"
#include "support/RecordingDevToolGui.h"

namespace brevok::Gameplays {
namespace {

using app::EUpgradeType;
using app::PlayerType;

TEST(PlayersUpgradesDebugDataProviderTest, OnlyAnEnabledOwnersStartAndSpawnLevelsAreForced) {
    // Player has two elements: the enabled one supplies 4 for Start and 5 for Spawn, and the
    // disabled 9s must never come through. Second has only a disabled element.
    PlayersUpgradesDebugConfig config{true,
                                      {{false, PlayerType::Second, 7, 8},
                                       {true, PlayerType::Player, 4, 5},
                                       {false, PlayerType::Player, 9, 9}}};
    PlayersUpgradesDebugDataProvider provider(config);
    struct Case {
        PlayerType owner;
        EUpgradeType type;
        bool answers;
        int level;
    };
    const Case cases[] = {
        {PlayerType::Player, EUpgradeType::Start, true, 4},
        {PlayerType::Player, EUpgradeType::Spawn, true, 5},
        {PlayerType::Player, EUpgradeType::Limit, false, 0},
        {PlayerType::Player, EUpgradeType::Speed, false, 0},
        {PlayerType::Second, EUpgradeType::Start, false, 0},  // its element is off
        {PlayerType::Third, EUpgradeType::Start, false, 0},
    };
    for (const Case& c : cases) {
        // Starts at -1 so the comparison with 0 proves that a refusal also resets the output.
        int level = -1;
        EXPECT_EQ(provider.TryGetUpgradeLevel(c.owner, c.type, level), c.answers)
            << static_cast<int>(c.owner);
        EXPECT_EQ(level, c.level) << static_cast<int>(c.owner);
    }
    // HasConfig is true for an element that is switched off, while IsEnabledForPlayer is not.
    EXPECT_TRUE(config.HasConfig(PlayerType::Second));
    EXPECT_FALSE(provider.IsEnabledForPlayer(PlayerType::Second));

    // Switched off after the provider was built, and the answer changes, so the provider works on
    // this config and not on a copy. The config has to outlive it.
    config._isEnabled = false;
    int level = -1;
    EXPECT_FALSE(provider.TryGetUpgradeLevel(PlayerType::Player, EUpgradeType::Start, level));
    EXPECT_EQ(level, 0);
}

// The page's body, drawn without the panel around it.
struct LevelsPage final : LevelsDebugDevTool {
    using LevelsDebugDevTool::DrawGUI;
    using LevelsDebugDevTool::LevelsDebugDevTool;
};

class Level5 final : public ILevelProvider {
public:
    [[nodiscard]] int AbsoluteLevelNum() const override { return 5; }
};

TEST(LevelsDebugDevToolTest, TheLevelsPageForcesTheChosenLevelAndStageOverTheFunnel) {
    // A has five stages, so level number 5 falls on its last one, stage index 4, as the page's
    // label shows.
    LevelsContainer levels({LevelConfig("A", "a", std::vector<LevelStageConfig>(5), {}),
                            LevelConfig("B", "b", std::vector<LevelStageConfig>(3), {})});
    LevelsConfigs configs({"A", "B"}, {"A"});
    LevelsDebugConfig debugConfig;
    LevelsDebugDataProvider debug(debugConfig);
    LevelsFunnelController funnel(configs, levels, &debug);
    LevelSystem levelSystem(funnel);
    Level5 number;
    LevelsPage page(nullptr, debug, levels, levelSystem, number);
    int changes = 0;
    // Subscribed before the page is drawn, so the count covers what the clicks cause.
    levelSystem.LevelChanged.Subscribe([&](const LevelConfig&) { ++changes; });

    testing_support::RecordingDevToolGui gui;
    // One draw answers all three clicks, and select picks entry 1 of the level list, which is B.
    // "STAGE +" moves the stage from 0 to 1.
    gui.clicks = {LevelsDebugDevTool::ForceLevel, "STAGE +", LevelsDebugDevTool::Reload};
    gui.select = 1;
    page.DrawGUI(gui);

    // The label still shows the funnel's own position in A, although the same draw ends with B
    // loaded.
    EXPECT_TRUE(gui.Drew("label:Level 5: A stage 4 loop 0"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(levelSystem.LevelConfig(), levels.GetLevel("B"));
    EXPECT_EQ(levelSystem.StageIndex(), 1);
    EXPECT_EQ(levelSystem.LocationsLoop(), 0);
    // Every number answers the same while the switch is on.
    EXPECT_EQ(funnel.GetPosition(9000), (FunnelPosition{levels.GetLevel("B"), 0, 1, 0}));
}

}  // namespace
}  // namespace brevok::Gameplays
