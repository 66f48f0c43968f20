// The skins upgrade reminder over the game's skins: schedulable while an unlocked skin with a card
// can be upgraded, whatever the slot.
#include "skins/notifications/SkinsUpgradesNotificationsGroup.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/store/InMemorySettingsStore.h"
#include "services/notifications/game/groups/OneTextGroupConfig.h"
#include "skins/skin_system/FragmentsController.h"
#include "skins/support/GameEconomyRig.h"
#include "support/LogCapture.h"

namespace brevok::Skins {
namespace {

std::shared_ptr<SkinsUpgradesNotificationsGroupConfig> Config() {
    return notifications_testing::OneTextGroupConfig<SkinsUpgradesNotificationsGroupConfig>("skins_upgrades");
}

TEST(SkinsUpgradesNotificationsGroupTest, SchedulableWhileAnUnlockedSkinWithACardCanBeUpgraded) {
    struct Case {
        const char* name;
        int fragments;  // earned by the scout, whose next level wants 10 and the 100 Soft the player has
        bool expected;
    };
    const Case cases[] = {
        {"no fragments anywhere", 0, false},
        {"one fragment short", 9, false},
        {"the next level's fragments", 10, true},
    };
    platform::Localization localization;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::LogCapture log;
        platform::InMemorySettingsStore store;
        skins_testing::GameEconomyRig rig(store);
        rig.Start();
        if (c.fragments > 0) {
            const auto* scout = dynamic_cast<const BrevokSkin*>(
                rig.Get<Quenby::SkinSystem::SkinsConfigsCollection>().FindSkin("scout"));
            ASSERT_NE(scout, nullptr);
            ASSERT_TRUE(rig.Get<FragmentsController>().TryEarnFor(*scout, c.fragments, "test", 0, "test"));
        }
        SkinsUpgradesNotificationsGroup group(Config(), localization, rig.Get<SkinsFilterService>());

        EXPECT_EQ(group.IsCanBeScheduled(app::DateTime::FromParts(2026, 3, 5, 10, 0, 0)), c.expected);
        EXPECT_EQ(group.IsCanBeScheduled(app::DateTime::FromParts(2030, 1, 1, 0, 0, 0)), c.expected);
    }
}

}  // namespace
}  // namespace brevok::Skins
