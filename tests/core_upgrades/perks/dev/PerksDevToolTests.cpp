// The "Perks" page applies the show policies the game does not select itself.
#include "core_upgrades/perks/dev/PerksDevTool.h"

#include <gtest/gtest.h>

#include "battle/debug/PlayersUpgradesDebugDataProvider.h"
#include "core_upgrades/perks/PerksTestRig.h"
#include "core_upgrades/perks/model/PerkActiveStateDetector.h"
#include "platform/devpanel/DevToolAssetInstaller.h"
#include "platform/devpanel/DevToolButtonPress.h"
#include "platform/devpanel/DevToolController.h"
#include "platform/devpanel/DevToolView.h"
#include "support/TestContainer.h"

namespace perks_tests {
namespace {

using Perks::PerkActiveStateDetector;
using Perks::PerksDevTool;

// The buttons are pressed through the controller by tab, title and label, so the test covers the
// page's registration as well as what its handlers do to the detector.
TEST(PerksDevToolTest, ThePageShowsPerksAlwaysOrHidesThemOnlyForOldPlayers) {
    PerksRig rig;
    rig.SetLevels(2, 1, 1);
    platform::DevToolView view;
    platform::DevToolAssetInstaller panel(platform::DevToolConfig::Development(), view,
                                          platform::DevToolScreen{{540.0f, 960.0f}, {}},
                                          platform::DevToolRunInfo{});
    testing_support::TestContainer test;
    platform::di::Container& container = test.Container();
    panel.InstallBindings(container);
    // The container gets the rig's own upgrades, so the detector it builds sees Start at level 2.
    container.BindInstance(rig.upgrades);
    container.BindInterfacesAndSelfTo<PerkActiveStateDetector>().AsSingle().NonLazy();
    container.Bind<platform::BaseDevToolHandler>().To<PerksDevTool>().AsSingle();
    test.Start();
    platform::DevToolController& controller = container.Resolve<platform::DevToolController>();
    PerkActiveStateDetector& detector = container.Resolve<PerkActiveStateDetector>();
    const platform::ISettingsStore& store = container.Resolve<platform::ISettingsStore>();
    auto press = [&](const char* label) {
        EXPECT_EQ(controller.PressButton(PerksDevTool::Tab, PerksDevTool::Title, label),
                  platform::DevToolPressStatus::Pressed)
            << label;
    };
    // Perks must be hidden at first, or the first press would prove nothing.
    ASSERT_FALSE(detector.ShouldShowPerks());

    press(PerksDevTool::AlwaysShow);
    EXPECT_TRUE(detector.ShouldShowPerks());
    // Levels above 1 on the first start with perks: an old player.
    press(PerksDevTool::HideForOld);
    EXPECT_FALSE(detector.ShouldShowPerks());
    // Pressing the button is what records the first start: one key says that it has happened, the
    // other that a level was already above 1. They are read from the container's store because the
    // detector was built there.
    EXPECT_EQ(store.GetInt(PerkActiveStateDetector::IS_FIRST_GAME_WITH_PERKS_KEY), 1);
    EXPECT_EQ(store.GetInt(PerkActiveStateDetector::HAS_UPGRADED_STATS_ON_START_KEY), 1);
    // Perks are shown once more first. They are still hidden from the previous policy, so without
    // this press the last check would pass even if the button did nothing.
    press(PerksDevTool::AlwaysShow);
    press(PerksDevTool::HideForAll);
    EXPECT_FALSE(detector.ShouldShowPerks());
}

}  // namespace
}  // namespace perks_tests
