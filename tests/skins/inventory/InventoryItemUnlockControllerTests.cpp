// Unlocking after a claim: committed before anyone hears of it, reported with its placement.
#include "skins/inventory/InventoryItemUnlockController.h"

#include <gtest/gtest.h>

#include <vector>

#include "skins/inventory/SkinDataProvider.h"
#include "skins/skin_system/SkinLockStateService.h"
#include "skins/support/CommitTrackingStore.h"
#include "skins/support/InventoryRig.h"
#include "support/LogCapture.h"

namespace brevok::Inventory {
namespace {

// Drives one unlock of the fort through the controller, on a rig whose store keeps its committed
// values apart from the live ones. The listener reads the committed copy at the moment Unlocked
// fires, so the order of commit and announcement becomes a recorded value that can be compared
// afterwards. The lock service and the captured analytics event are then checked for the same
// unlock.
TEST(InventoryItemUnlockControllerTest, TheUnlockIsCommittedBeforeUnlockedAndReportedWithItsPlacement) {
    testing_support::LogCapture log;
    skins_testing::CommitTrackingStore store;
    skins_testing::InventoryRig rig(store);
    rig.Start();
    Skins::BrevokSkin& fort = rig.Skin("fort");
    const SkinData locked = rig.Get<SkinDataProvider>().CreateDataFor(fort);
    ASSERT_FALSE(locked.IsUnlocked);
    auto& unlocks = rig.Get<InventoryItemUnlockController>();
    std::vector<int> committedFlagWhenAnnounced;
    unlocks.Unlocked.Subscribe([&](const Skins::BrevokSkin& skin, bool unlocked) {
        EXPECT_EQ(&skin, &fort);
        EXPECT_TRUE(unlocked);
        // The fallback -1 tells a flag that was not committed from a committed 0. The comparison
        // with {0} below therefore covers two things: the unlock was already on record, and the
        // event fired exactly once.
        committedFlagWhenAnnounced.push_back(store.committed.GetInt("Skin_locked_fort", -1));
    });

    unlocks.UnlockItem(locked, app::ECostType::ADS, 1);

    EXPECT_EQ(committedFlagWhenAnnounced, std::vector<int>{0});
    EXPECT_FALSE(rig.Get<Skins::SkinLockStateService>().IsSkinLocked(fort));
    const auto sent = rig.economy.analytics.wrapper.Named("skin_unlock");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters.at("skin_name"), "fort_Building");
    EXPECT_EQ(sent[0].parameters.at("cost_type"), "ads");
    EXPECT_EQ(sent[0].parameters.at("cost"), "1");
    EXPECT_EQ(sent[0].parameters.at("placement"), "skins_inventory_view/skin_unlock");
}

}  // namespace
}  // namespace brevok::Inventory
