// The free store items reminder over the game's extra items: schedulable once the store is
// unlocked while the "Hard" item at the slot time is free.
#include "economy/store/notifications/FreeStoreItemsNotificationsGroup.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/remote_configs/RemoteConfigConsumerParams.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "platform/store/InMemorySettingsStore.h"
#include "services/notifications/game/groups/OneTextGroupConfig.h"
#include "skins/support/GameEconomyRig.h"
#include "support/LogCapture.h"

namespace brevok::Store {
namespace {

// Runs a table of player level, earlier claim and slot time through IsCanBeScheduled. Each case
// gets its own store and rig, claims the free "Hard" item if the row says so, and then builds the
// group over that rig's level and extra items. The remote configs carry just the unlock level and
// are shared by the cases.
std::shared_ptr<FreeStoreItemsNotificationsGroupConfig> Config() {
    return notifications_testing::OneTextGroupConfig<FreeStoreItemsNotificationsGroupConfig>(
        "free_store_items");
}

TEST(FreeStoreItemsNotificationsGroupTest, SchedulableWhileTheStoreIsOpenAndTheHardItemIsFreeAtTheSlot) {
    struct Case {
        const char* name;
        int level;
        bool claimedFree;
        app::DateTime slot;
        bool expected;
    };
    const app::DateTime morning = app::DateTime::FromParts(2026, 3, 5, 10, 0, 0);
    // The unlock level is 5 and inclusive: 4 is refused, 5 passes. After the free claim the 20:00
    // slot would meet the ADS item, while 00:00:01 on the 6th falls into a new cycle and is free
    // again. The last row has a free item too, so the level alone refuses it.
    const Case cases[] = {
        {"store still locked", 4, false, app::DateTime::FromParts(2026, 3, 5, 20, 0, 0), false},
        {"store open, today's item free", 5, false, app::DateTime::FromParts(2026, 3, 5, 20, 0, 0), true},
        {"free item claimed, later today", 5, true, app::DateTime::FromParts(2026, 3, 5, 20, 0, 0), false},
        {"free item claimed, after midnight", 9, true, app::DateTime::FromParts(2026, 3, 6, 0, 0, 1), true},
        {"store locked, after midnight", 1, true, app::DateTime::FromParts(2026, 3, 6, 9, 0, 0), false},
    };
    Quenby::RemoteConfigs::RemoteConfigsStorage ui;
    ui.IntElements = {{"ui_unlock_menu_store_from_level", 5}};
    Quenby::RemoteConfigs::RemoteConfigsStateProvider states;
    // The consumer name has to match the one given to Find below, whose result is dereferenced.
    const std::vector<Quenby::RemoteConfigs::RemoteConfigConsumerParams> consumers{{"ui", ui}};
    Quenby::RemoteConfigs::RemoteConfigStorageManagers storages{consumers, states};
    Menu::UIRemoteConfigs remoteConfigs(*storages.Find("ui"));
    platform::Localization localization;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::LogCapture log;
        platform::InMemorySettingsStore store;
        skins_testing::GameEconomyRig rig(store);
        // The rig's date stays at this morning through the case, so a claim belongs to the 5th and
        // only the slot decides which day is asked about.
        rig.dateTime.now = morning;
        rig.level.level = c.level;
        rig.Start();
        auto& extraItems = rig.Get<ExtraItemsService>();
        if (c.claimedFree) {
            (void)extraItems.Claim("Hard", app::ECostType::FREE, 0, "store");
        }
        FreeStoreItemsNotificationsGroup group(Config(), localization, rig.level, remoteConfigs, extraItems);

        EXPECT_EQ(group.IsCanBeScheduled(c.slot), c.expected);
    }
}

}  // namespace
}  // namespace brevok::Store
