// The catch-up at start: lagging types raised free to the block start below the highest level,
// once the start-up has succeeded, and only while core upgrades are off.
#include "core_upgrades/perks/upgrades/PerksAutoUpgradeService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/loading/AppInitializationController.h"
#include "core_upgrades/perks/PerksTestRig.h"
#include "menu/bottom_menu/BottomMenuGates.h"

namespace perks_tests {
namespace {

using Perks::PerksAutoUpgradeService;

// Answers with whatever the public flag holds at the moment of the call, so a test can flip it
// after construction. It starts off, the state in which the catch-up runs.
class SwitchableCoreUpgrades final : public brevok::BottomMenu::ICoreUpgradesConfigWrapper {
public:
    [[nodiscard]] bool IsEnabled() const override { return enabled; }
    [[nodiscard]] int AvailableFromLevel() const override { return 3; }
    bool enabled = false;
};

TEST(PerksAutoUpgradeServiceTest, TheMinimumIsTheBlockStartBelowTheHighestLevel) {
    struct Case {
        int highest;
        int minimum;
    };
    // The minimum is the largest level of the form 5k + 1 that lies strictly below the highest
    // one, so 6 still gives 1 while 7 gives 6. A highest level of 1 gives -4, which no type can
    // lag behind.
    const Case cases[] = {{1, -4}, {2, 1}, {6, 1}, {7, 6}, {11, 6}, {12, 11}, {16, 11}, {17, 16}};
    for (const Case& c : cases) {
        EXPECT_EQ(PerksAutoUpgradeService::MinimumLevelFor(c.highest), c.minimum) << c.highest;
    }
}

// A start-up run with no steps, which succeeds as soon as it is run.
struct Startup {
    // The result is dropped because the service under test looks at the controller itself.
    void Succeed() { (void)controller.InitializeAsync(); }
    project::Loading::AppInitializationController controller{{}, nullptr};
};

TEST(PerksAutoUpgradeServiceTest, LaggingTypesAreRaisedFreeOnceTheStartUpSucceedsWhileCoreUpgradesAreOff) {
    struct Case {
        bool coreUpgradesOn;
        std::vector<int> before;
        std::vector<int> after;
        int freeReports;
    };
    // A highest level of 7 gives minimum 6, so only the type at 2 moves. A highest level of 6
    // gives 1, where nothing lags. The last row repeats the first with core upgrades on and must
    // stay as it was.
    const Case cases[] = {
        {false, {7, 2, 6}, {7, 6, 6}, 1},
        {false, {6, 1, 1}, {6, 1, 1}, 0},
        {false, {12, 1, 11}, {12, 11, 11}, 1},
        {true, {7, 2, 6}, {7, 2, 6}, 0},
    };
    for (const Case& c : cases) {
        PerksRig rig;
        rig.SetLevels(c.before[0], c.before[1], c.before[2]);
        SwitchableCoreUpgrades coreUpgrades;
        coreUpgrades.enabled = c.coreUpgradesOn;
        int announced = 0;
        rig.service.PerkUpgraded.Subscribe([&announced](EUpgradeType) { ++announced; });
        Startup startup;
        PerksAutoUpgradeService autoUpgrade(rig.provider, rig.service, rig.upgrades, coreUpgrades,
                                            startup.controller);
        // Initializing alone must not raise anything; the levels may move only once the start-up
        // succeeds below.
        autoUpgrade.Initialize();
        ASSERT_EQ(rig.Levels(), c.before) << "before the start-up";

        startup.Succeed();

        EXPECT_EQ(rig.Levels(), c.after) << c.before[0] << "," << c.before[1] << "," << c.before[2];
        // One report per raised type, not per level: going from 2 to 6 is four levels but a single
        // entry.
        EXPECT_EQ(static_cast<int>(rig.Progressions().size()), c.freeReports);
        EXPECT_EQ(announced, 0);
    }
}

TEST(PerksAutoUpgradeServiceTest, ALevelThatFollowsTheCampaignIsLeftAsItIs) {
    PerksRig rig;
    // With saving off for Limit, its level comes from the campaign and not from a saved key.
    rig.limitSaved.enabled = false;
    rig.SetLevels(7, 2, rig.upgrades.GetPlayerUpgradeLevel(EUpgradeType::Limit));
    SwitchableCoreUpgrades coreUpgrades;
    Startup startup;
    // Here the start-up is over before the service exists, so Initialize has to act on a success
    // that already happened.
    startup.Succeed();
    PerksAutoUpgradeService autoUpgrade(rig.provider, rig.service, rig.upgrades, coreUpgrades,
                                        startup.controller);

    autoUpgrade.Initialize();

    // Spawn rises from 2 to 6, while Limit stays at 1 although that is below the minimum of 6.
    EXPECT_EQ(rig.Levels(), (std::vector<int>{7, 6, 1}));
    EXPECT_FALSE(rig.store.HasKey("player-limit-level"));
    EXPECT_EQ(rig.Progressions(), (std::vector<std::string>{"spawn 6 free 0 perks_view"}));
}

}  // namespace
}  // namespace perks_tests
