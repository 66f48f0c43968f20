// The game's composition gives the battle's meta controller every side's upgrade values and role
// stats, and announces the player's upgrades to the battle.
#include <gtest/gtest.h>

#include "app/types/EUpgradeType.h"
#include "app/types/PlayerType.h"
#include "battle/stats/IMetaController.h"
#include "battle/stats/ISkinsManager.h"
#include "battle/stats/IUpgradesController.h"
#include "composition/AppComposition.h"
#include "composition/support/HeadlessComposedApp.h"
#include "platform/assets/Assets.h"
#include "platform/runner/App.h"
#include "platform/runner/PlatformServices.h"
#include "skins/upgrades/UpgradesController.h"

namespace project {
namespace {

using app::EUpgradeType;
using app::PlayerType;

// Checks the wiring first, then compares the stat before and after one upgrade.
TEST(BattleNumbersCompositionTest, TheMetaControllerReadsUpgradesAndRoleStatsOfTheComposedGame) {
    testing_support::HeadlessComposedApp game;
    platform::di::Container& container = game.Start();

    auto& meta = container.Resolve<brevok::Gameplays::IMetaController>();
    auto& upgrades = container.Resolve<brevok::Skins::Upgrades::UpgradesController>();
    EXPECT_TRUE(container.Resolve<brevok::Gameplays::ISkinsManager>().IsInitialized());
    // Compares addresses: the battle's interface must lead to the very object upgraded below, or
    // the battle would read other numbers. The cast gives both sides the same pointer type.
    EXPECT_EQ(&container.Resolve<brevok::Gameplays::IUpgradesController>(),
              static_cast<brevok::Gameplays::IUpgradesController*>(&upgrades));

    const float start = meta.GetStatValue(PlayerType::Player, EUpgradeType::Start);
    EXPECT_GT(start, 0.0f);
    // With no upgrades made yet, another side starts from the same value as the player.
    EXPECT_FLOAT_EQ(meta.GetStatValue(PlayerType::Third, EUpgradeType::Start), start);
    std::vector<EUpgradeType> announced;
    // Subscribed before the upgrade, since an event raised earlier would not be recorded.
    upgrades.Upgraded.Subscribe([&](EUpgradeType type) { announced.push_back(type); });
    upgrades.Upgrade(EUpgradeType::Start, 1);
    // Measured against the value read earlier, so the check does not depend on exact balance
    // numbers.
    EXPECT_GT(meta.GetStatValue(PlayerType::Player, EUpgradeType::Start), start);
    // Comparing the whole list also fails on a repeated announcement or one of another type.
    EXPECT_EQ(announced, (std::vector<EUpgradeType>{EUpgradeType::Start}));
}

}  // namespace
}  // namespace project
