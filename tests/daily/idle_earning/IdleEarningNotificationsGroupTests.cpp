/*
 * Checks when an idle earning notification may be scheduled: the slot must fall after the storage
 * has filled, and the feature must be open at the player's level.
 */
#include <gtest/gtest.h>

#include "daily/idle_earning/IdleEarningAvailableStateProvider.h"
#include "daily/idle_earning/IdleEarningNotificationsGroup.h"
#include "daily/idle_earning/IdleEarningRig.h"
#include "daily/idle_earning/IdleTimeCounter.h"
#include "platform/ui/Localization.h"

namespace {

using namespace brevok::IdleEarning;

TEST(IdleEarningNotificationsGroup, SlotsOpenOnlyAfterTheStorageHasFilled) {
    struct Case {
        int level;
        app::DateTime slot;
        bool allowed;
    };
    // Last claim 2026-03-05 10:00:00, 720 minutes to fill; the feature opens at level 5.
    const Case cases[] = {{5, app::DateTime::FromParts(2026, 3, 5, 22, 0, 0), false},
                          {5, app::DateTime::FromParts(2026, 3, 5, 22, 0, 1), true},
                          {4, app::DateTime::FromParts(2026, 3, 6, 22, 0, 0), false}};
    // 10:00 plus 720 minutes is 22:00:00, and that very second is still refused, so the slot must
    // be strictly later. The level 4 row asks for a slot a whole day after that, which leaves the
    // closed feature as the reason for the refusal.
    for (const Case& c : cases) {
        idle_testing::IdleEarningRig rig;
        // Replaces the rig's level of 5 before anything starts.
        rig.economy.level.level = c.level;
        rig.store.SetString(IdleTimeCounter::LastClaimTimeKey, "2026-03-05 10:00:00Z");
        rig.Start();
        platform::Localization localization;
        const IdleEarningNotificationsGroup group(std::make_shared<IdleEarningNotificationsGroupConfig>(),
                                                  localization, rig.Get<IdleEarningAvailableStateProvider>(),
                                                  rig.Get<IdleTimeCounter>(), rig.configs);
        EXPECT_EQ(group.IsCanBeScheduled(c.slot), c.allowed) << c.slot.Hour() << ":" << c.slot.Second();
    }
}

}  // namespace
