// The campaign's level numbers on every event sent with common parameters.
#include "battle/analytics/GameplayCommonEventsDataProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/analytics/GameplayAnalyticsEventsData.h"
#include "platform/core/Clock.h"
#include "platform/store/InMemorySettingsStore.h"
#include "services/analytics/common/CommonEventsDataController.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/revenue/IapRevenueDispatcher.h"
#include "services/analytics/saves/AnalyticsEventsDataSaver.h"
#include "services/support/RecordingAnalyticsWrapper.h"

namespace brevok::Gameplays::Analytics {
namespace {

using Dravik::Analytics::EAnalytic;

// Events go through the real Analytic, and the provider under test supplies its numbers through
// _common. _provider is declared last, so it is destroyed first, while the controller and the
// saver it was given still exist.
class GameplayCommonEventsDataProviderTest : public ::testing::Test {
protected:
    // Runs once per test, before any block is saved. The provider is not initialised again later,
    // so whatever the events carry afterwards must have been picked up from the saver in the
    // meantime.
    void SetUp() override { _provider.Initialize(); }
    void TearDown() override { _provider.Dispose(); }

    platform::Clock _clock;
    platform::InMemorySettingsStore _store;
    Dravik::Analytics::AnalyticsEventsDataSaver _blocks{_store};
    Dravik::Analytics::Testing::RecordingAnalyticsWrapper _cloud{EAnalytic::CLOUD};
    std::vector<Dravik::Analytics::IAnalyticsWrapper*> _wrappers{&_cloud};
    Dravik::Analytics::CommonEventsDataController _common;
    Dravik::Analytics::IapRevenueDispatcher _dispatcher{_wrappers, {}, _clock};
    Dravik::Analytics::Analytic _analytic{_wrappers, _common, _dispatcher};
    GameplayCommonEventsDataProvider _provider{_common, _blocks};
};

TEST_F(GameplayCommonEventsDataProviderTest, EventsCarryTheLevelNumbersOnceACampaignBattleSavedThem) {
    // Sent while the store is still empty: the event must go out all the same, merely without the
    // level parameters.
    _analytic.TrackEvent("menu_open", EAnalytic::CLOUD, true);
    _blocks.TrySaveEventData(LevelCommonAnalyticsEventData::PREFS_KEY,
                             std::make_shared<LevelCommonAnalyticsEventData>(7, 12, 2), false);
    _analytic.TrackEvent("menu_open", EAnalytic::CLOUD, true);
    // A later battle's block replaces the numbers.
    _blocks.TrySaveEventData(LevelCommonAnalyticsEventData::PREFS_KEY,
                             std::make_shared<LevelCommonAnalyticsEventData>(8, 13, 2), false);
    _analytic.TrackEvent("menu_open", EAnalytic::CLOUD, true);

    // The list keeps the order of sending: entry 0 precedes the first save, entry 1 follows it and
    // entry 2 follows the second save.
    ASSERT_EQ(_cloud.sent.size(), 3u);
    EXPECT_EQ(_cloud.sent[0].parameters.count("level_number"), 0u) << "nothing before the first battle";
    EXPECT_EQ(_cloud.sent[0].parameters.count("level_count"), 0u);
    // The constructor's arguments are number, count and loop in that order, so (7, 12, 2) must
    // arrive as 7, 12 and 2.
    EXPECT_EQ(_cloud.sent[1].parameters.at("level_number"), "7");
    EXPECT_EQ(_cloud.sent[1].parameters.at("level_count"), "12");
    EXPECT_EQ(_cloud.sent[1].parameters.at("level_loop"), "2");
    // Had the provider kept the first block it read, this would still be 7.
    EXPECT_EQ(_cloud.sent[2].parameters.at("level_number"), "8");
    EXPECT_EQ(_cloud.sent[2].parameters.at("level_count"), "13");
}

}  // namespace
}  // namespace brevok::Gameplays::Analytics
