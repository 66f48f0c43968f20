// The "seen" flags of skins and tabs: stored as 0/1 under their keys, announced only on change.
#include "skins/inventory/InventorySeenStateController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/store/InMemorySettingsStore.h"
#include "skins/skin_system/BrevokSkin.h"

namespace brevok::Inventory {
namespace {

// Runs a series of sets on a skin's and a tab's flag over an in-memory store, with both events
// collected in one list. Seven sets are made but only three change a value, so the list must hold
// exactly three entries. The stored integers are then read back by key.
TEST(InventorySeenStateControllerTest, AFlagIsWrittenAndAnnouncedOnlyWhenItChanges) {
    platform::InMemorySettingsStore store;
    InventorySeenStateController seen(store);
    const Skins::FighterSkin skin("ranger", {}, {}, {}, {}, "");
    std::vector<std::string> events;
    seen.SkinStateChanged.Subscribe([&](const Quenby::SkinSystem::Skin& changed, bool value) {
        events.push_back("skin " + changed.Id() + "=" + std::to_string(value));
    });
    seen.TabStateChanged.Subscribe([&](const std::string& tab, bool value) {
        events.push_back("tab " + tab + "=" + std::to_string(value));
    });

    EXPECT_FALSE(seen.IsSkinSeen(skin));
    EXPECT_FALSE(seen.IsTabSeen("colors"));
    // An unset flag already reads as false, so setting false is no change and raises nothing.
    seen.SetSkinSeen(skin, false);
    seen.SetTabSeen("colors", false);
    seen.SetSkinSeen(skin, true);
    seen.SetSkinSeen(skin, true);
    seen.SetTabSeen("colors", true);
    seen.SetTabSeen("colors", true);
    seen.SetSkinSeen(skin, false);

    EXPECT_EQ(events, (std::vector<std::string>{"skin ranger=1", "tab colors=1", "skin ranger=0"}));
    // The fallback -1 would show a missing key; 0 means that false was stored and the key not
    // removed.
    EXPECT_EQ(store.GetInt("skin_seen_ranger", -1), 0);
    EXPECT_EQ(store.GetInt("tab_seen_colors", -1), 1);
    EXPECT_TRUE(seen.IsTabSeen("colors"));
    EXPECT_FALSE(seen.IsSeen(skin));
}

}  // namespace
}  // namespace brevok::Inventory
