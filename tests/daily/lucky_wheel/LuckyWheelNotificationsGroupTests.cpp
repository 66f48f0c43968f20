// The wheel's reminder is planned only for slots at which a spin or a claim will wait.
#include <gtest/gtest.h>

#include "battle/progress/GameplayDataController.h"
#include "daily/lucky_wheel/config/LuckyWheelAvailableStateProvider.h"
#include "daily/lucky_wheel/notifications/LuckyWheelNotificationsGroup.h"
#include "daily/lucky_wheel/support/LuckyWheelRig.h"
#include "platform/ui/Localization.h"
#include "support/LogCapture.h"

namespace lucky_wheel_testing {
namespace {

TEST(LuckyWheelNotificationsGroupTest, ASlotIsPlannedOnlyWhenSomethingWaits) {
    // The first case has both a claim and tickets waiting, so only the closed gate can keep it
    // from being planned. The last two cases differ only in the slot: nothing is left today, but a
    // slot after the reset will find a new free claim.
    const struct {
        const char* name;
        bool available;
        bool freeClaimWaits;
        int tickets;
        bool afterReset;
        bool planned;
    } cases[] = {
        {"unavailable with tickets", false, true, 3, true, false},
        {"free claim", true, true, 0, false, true},
        {"tickets", true, false, 1, false, true},
        {"nothing before the reset", true, false, 0, false, false},
        {"nothing after the reset", true, false, 0, true, true},
    };
    testing_support::LogCapture log;
    for (const auto& c : cases) {
        LuckyWheelRig rig;
        rig.Build();
        // Taking the free claim also pays out tickets. They are spent at once, so that the balance
        // is just what the case earns below.
        if (!c.freeClaimWaits) {
            ASSERT_TRUE(rig.tickets->TryClaim(app::ECostType::FREE));
            rig.currency->SpinsCurrency().Spend(rig.currency->SpinsCurrency().Amount());
        }
        rig.currency->Earn(c.tickets);
        LuckyWheelConfig config;
        // Local values with an activation level of 1 open the gate from the first level, so the
        // case's flag alone decides the availability.
        config._remoteConfigData = {true, c.available, 1};
        LuckyWheelRemoteConfig remote(nullptr);
        LuckyWheelConfigWrapper wrapper(remote, config);
        brevok::Gameplays::GameplayDataController gameplay(rig.store);
        LuckyWheelAvailableStateProvider availability(gameplay, wrapper);
        availability.Initialize();
        platform::Localization localization;
        LuckyWheelNotificationsGroup group(std::make_shared<LuckyWheelNotificationsGroupConfig>(),
                                           localization, *rig.currency, *rig.tickets, *rig.reset,
                                           availability);
        // The two slots lie on either side of the reset at 2026-03-06 00:00:00: one the evening
        // before, one the morning after.
        const app::DateTime slot = c.afterReset ? app::DateTime::FromParts(2026, 3, 6, 9, 0, 0)
                                                : app::DateTime::FromParts(2026, 3, 5, 20, 0, 0);

        EXPECT_EQ(group.IsCanBeScheduled(slot), c.planned) << c.name;
        availability.Dispose();
    }
}

}  // namespace
}  // namespace lucky_wheel_testing
