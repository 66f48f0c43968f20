/*
 * Checks the texts that analytics events carry for a reward list and for a league, through static
 * calls that need no rig.
 */
#include <gtest/gtest.h>

#include "pvp/region_rush/analytics/RegionRushAnalytics.h"

namespace brevok::RegionRush {
namespace {

using project::Rewards::ERewardType;
using project::Rewards::RewardEntityData;

TEST(RegionRushAnalyticsTest, TheRewardTextJoinsLowerCasedIdsAndAmounts) {
    const struct {
        std::vector<RewardEntityData> rewards;
        const char* expected;
    } cases[] = {
        {{}, ""},
        {{{ERewardType::CURRENCY, "Soft", 150, nullptr}}, "soft:150"},
        {{{ERewardType::CURRENCY, "Soft", 300, nullptr},
          {ERewardType::SKINS_BOOSTER, "Blue_Booster", 1, nullptr}},
         "soft:300/blue_booster:1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RegionRushAnalytics::ConvertRewardsToEventData(c.rewards), c.expected);
    }
    // The number goes into the name as it stands, so a caller holding a zero-based stage index has
    // to add one first.
    EXPECT_EQ(RegionRushAnalytics::GetEventLeague(2), "stage_2");
}

}  // namespace
}  // namespace brevok::RegionRush
