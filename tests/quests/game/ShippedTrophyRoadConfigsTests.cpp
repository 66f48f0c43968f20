// The shipped configs of the trophy road's views, its reward hand-out and the quest analytics load
// cleanly with the values the game is tuned to.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <BrevokSourceDir.h>

#include "quests/game/analytics/QuestsAnalyticsHandler.h"
#include "quests/game/rewards/TrophyRoadRewardIssueConfig.h"
#include "quests/trophy_road/tooltips/TrophyRoadTooltipAssetInstaller.h"
#include "support/LogCapture.h"

namespace {

// The three loaders take this folder as their root, and the sprite paths in the gift box config
// are relative to it as well.
const std::filesystem::path Assets = std::filesystem::path(BREVOK_SOURCE_DIR) / "assets";

TEST(ShippedTrophyRoadConfigsTest, TheAnalyticsStepTheGiftBoxAndTheTooltipLoadWithoutWarnings) {
    // Created before the three loads, so that the last check sees their warnings.
    testing_support::LogCapture log;

    const auto analytics = Dravik::Quests::Analytics::QuestsAnalyticsConfig::FromAssets(Assets);
    const auto issue = brevok::Quests::TrophyRoad::TrophyRoadRewardIssueConfig::FromAssets(Assets);
    const auto tooltip = Dravik::Quests::Tooltips::TrophyRoadTooltipAssetInstaller::FromAssets(Assets);

    // The progress tests of the analytics handler use this same step of 25, so a new value here
    // calls for a look at them.
    EXPECT_FLOAT_EQ(analytics.AnalyticSendPercentageStep(), 25.0f);
    const auto& box = issue.GiftBoxData();
    EXPECT_TRUE(box.IsEnabled);
    // Loading the config does not prove that the images exist, so the files are looked up on disk.
    for (const std::string& sprite : {box.ClosedSprite, box.OpenedSprite}) {
        EXPECT_TRUE(std::filesystem::exists(Assets / sprite)) << sprite;
    }
    EXPECT_GT(box.GlowRect.width, 0.0f);
    EXPECT_FLOAT_EQ(tooltip.Params().ScreenBorderMargin(), 50.0f);
    EXPECT_GT(tooltip.Params().HideDelay(), 0.0f);
    // Compared with an empty list instead of asking empty(), so a failure prints the warnings.
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{});
}

}  // namespace
