// Core upgrades in the composed game: the config wrapper answers the bottom menu's tab and the
// player's Limit level, from the shipped config and the "meta" remote switch.
#include <gtest/gtest.h>

#include "app/remote_configs/RemoteConfigStorageManager.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "app/types/EUpgradeType.h"
#include "battle/progress/ILevelProvider.h"
#include "composition/support/HeadlessComposedApp.h"
#include "core_upgrades/core/config/CoreUpgradesConfigWrapper.h"
#include "menu/bottom_menu/BottomMenuGates.h"
#include "skins/upgrades/UpgradesConfigs.h"
#include "skins/upgrades/UpgradesController.h"

namespace project {
namespace {

using app::EUpgradeType;

// Checks that one remote switch governs both the bottom menu's upgrades tab and the source of the
// player's Limit level. The services come from the game's container, and the campaign's own Limit
// level is noted at the start. With the feature on, an upgrade must raise the player's level; once
// "core_upgrades_enabled" is turned off, the tab closes and the level falls back to the
// campaign's.
TEST(CoreUpgradesBindingsTest, TheShippedFeatureUnlocksTheTabAndGivesThePlayerHisOwnLimitLevel) {
    testing_support::HeadlessComposedApp game;
    platform::di::Container& container = game.Start();
    auto& tab = container.Resolve<brevok::BottomMenu::ICoreUpgradesConfigWrapper>();
    auto& wrapper = container.Resolve<brevok::CoreUpgrades::CoreUpgradesConfigWrapper>();
    auto& upgrades = container.Resolve<brevok::Skins::Upgrades::UpgradesController>();
    auto& meta = container.Resolve<Quenby::RemoteConfigs::RemoteConfigStorageManager>("meta");
    const int campaignLimit =
        container.Resolve<brevok::Skins::Upgrades::UpgradesConfigs>().GetBotUpgradeLevel(
            EUpgradeType::Limit, container.Resolve<brevok::Gameplays::ILevelProvider>().AbsoluteLevelNum());

    // Both lookups must give the same object, or the menu could follow a different state from the
    // upgrades. The cast is needed because a base subobject may lie at another address than the
    // whole object.
    ASSERT_EQ(&tab, static_cast<brevok::BottomMenu::ICoreUpgradesConfigWrapper*>(&wrapper));
    EXPECT_TRUE(tab.IsEnabled());
    EXPECT_EQ(tab.AvailableFromLevel(), 3);
    // The starting level is read, not assumed, so the check below is about the 3 levels added and
    // holds whatever the shipped config starts with.
    const int own = upgrades.GetPlayerUpgradeLevel(EUpgradeType::Limit);
    upgrades.Upgrade(EUpgradeType::Limit, 3);
    EXPECT_EQ(upgrades.GetPlayerUpgradeLevel(EUpgradeType::Limit), own + 3);

    Quenby::RemoteConfigs::RemoteConfigsStorage off;
    off.BoolElements = {{"core_upgrades_enabled", false}};
    // Passes the current state back unchanged, so what differs is the stored values, which now
    // hold a single switch set to false.
    meta.SetConfigs(meta.States().CurrentState(), off);

    EXPECT_FALSE(tab.IsEnabled());
    // The 3 levels bought above no longer count here: the answer is the campaign's level noted
    // before the upgrade, not own + 3.
    EXPECT_EQ(upgrades.GetPlayerUpgradeLevel(EUpgradeType::Limit), campaignLimit);
}

}  // namespace
}  // namespace project
