// The campaign battle's events as the back end receives them, built from the saved blocks.
#include "battle/analytics/GameplayAnalytics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/analytics/GameplayAnalyticsEventsData.h"
#include "platform/core/Clock.h"
#include "platform/store/InMemorySettingsStore.h"
#include "services/analytics/common/CommonEventsDataController.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/events/AttributionLevelProgressionAnalyticsWrapper.h"
#include "services/analytics/revenue/IapRevenueDispatcher.h"
#include "services/analytics/saves/AnalyticsEventsDataSaver.h"
#include "services/support/RecordingAnalyticsWrapper.h"

namespace brevok::Gameplays::Analytics {
namespace {

using Dravik::Analytics::Testing::SentEvent;

// Joins the real saver, controller and dispatcher to one recording wrapper, so a test sees the
// events as a back end would. Members are constructed in the order they are declared and each is
// passed the earlier ones it needs: _blocks takes _store, _wrappers takes the address of _cloud,
// and _analytics takes three of those above it. Moving one up would hand over an object that is
// not constructed yet.
class GameplayAnalyticsTest : public ::testing::Test {
protected:
    // Puts a whole won battle into the store, as if it had been played: second try of "forest_0",
    // progress 100. Only the skins depend on the argument; the other blocks are written on each
    // call and replace those of the call before.
    void SaveBattle(bool withSkins) {
        _blocks.TrySaveEventData(
            LevelAnalyticsEventData::PREFS_KEY,
            std::make_shared<LevelAnalyticsEventData>("forest_0", 2, EGameMode::MAIN_SAGA), false);
        _blocks.TrySaveEventData(
            LevelResultAnalyticsEventData::PREFS_KEY,
            std::make_shared<LevelResultAnalyticsEventData>(StopType::Win, 100, 31, 0, 0), false);
        const RewardsMap rewards = {{"Soft", 60}};
        _blocks.TrySaveEventData(LevelResourcesAnalyticsEventData::PREFS_KEY,
                                 std::make_shared<LevelResourcesAnalyticsEventData>(nullptr, false, &rewards),
                                 false);
        // A battle of the same run without skins must not report an earlier battle's.
        _blocks.DeleteSavedEventData(LevelSkinsAnalyticsEventData::PREFS_KEY, false);
        if (withSkins) {
            _blocks.TrySaveEventData(LevelSkinsAnalyticsEventData::PREFS_KEY,
                                     std::make_shared<LevelSkinsAnalyticsEventData>(
                                         "tower_Building", 3, "knight_Fighter", 1, "queen_Leader", 2),
                                     false);
        }
        // Bots and upgrades are saved in both cases, so their absence from the events shows that
        // the events leave them out, not that there was nothing to send.
        _blocks.TrySaveEventData(LevelBotsAnalyticsEventData::PREFS_KEY,
                                 std::make_shared<LevelBotsAnalyticsEventData>("preset_normal"), false);
        _blocks.TrySaveEventData(LevelUpgradesEventData::PREFS_KEY,
                                 std::make_shared<LevelUpgradesEventData>(12.5f, 0.75f), false);
    }

    platform::Clock _clock;
    platform::InMemorySettingsStore _store;
    Dravik::Analytics::AnalyticsEventsDataSaver _blocks{_store};
    Dravik::Analytics::Testing::RecordingAnalyticsWrapper _cloud{Dravik::Analytics::EAnalytic::CLOUD};
    std::vector<Dravik::Analytics::IAnalyticsWrapper*> _wrappers{&_cloud};
    Dravik::Analytics::CommonEventsDataController _common;
    Dravik::Analytics::IapRevenueDispatcher _dispatcher{_wrappers, {}, _clock};
    Dravik::Analytics::Analytic _analytic{_wrappers, _common, _dispatcher};
    Dravik::Analytics::AttributionLevelProgressionAnalyticsWrapper _attribution{_analytic};
    GameplayAnalytics _analytics{_analytic, _blocks, _attribution};
};

TEST_F(GameplayAnalyticsTest, StartAndFinishCarryTheSkinsWhenTheyWereSavedAndNeverTheBotsOrUpgrades) {
    struct Case {
        bool withSkins;
        const char* skinName;
    };
    // The row with skins has to come first. Both rows use the same store, so the second one also
    // proves that the skins of the first are gone; in the other order nothing would be left over
    // to find.
    const Case cases[] = {{true, "tower_Building:3/knight_Fighter:1/queen_Leader:2"}, {false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.withSkins ? "with skins" : "without skins");
        // The wrapper lives through both rows; without this the second row would count four events
        // instead of two.
        _cloud.sent.clear();
        SaveBattle(c.withSkins);

        _analytics.SendLevelStartEvent();
        _analytics.SendLevelFinishEvent();

        // Stops the test here when an event is missing, because the next lines index into the
        // list. The references taken there stay valid since nothing more is sent within the row.
        ASSERT_EQ(_cloud.sent.size(), 2u);
        const SentEvent& start = _cloud.sent[0];
        const SentEvent& finish = _cloud.sent[1];
        EXPECT_EQ(start.name, "level_start");
        EXPECT_EQ(finish.name, "level_finish");
        // Start and finish share these checks. A missing parameter makes at() throw, which
        // GoogleTest reports as a failure of the test.
        for (const SentEvent* event : {&start, &finish}) {
            SCOPED_TRACE(event->name);
            EXPECT_EQ(event->parameters.at("level_name"), "forest_0");
            EXPECT_EQ(event->parameters.at("level_try"), "2");
            // A null name marks the row that expects no skins; it must not reach the comparison,
            // since a std::string can't be compared with a null pointer.
            if (c.skinName != nullptr) {
                EXPECT_EQ(event->parameters.at("skin_name"), c.skinName);
            } else {
                EXPECT_EQ(event->parameters.count("skin_name"), 0u);
            }
            EXPECT_EQ(event->parameters.count("bot"), 0u);
            EXPECT_EQ(event->parameters.count("upgrade_start"), 0u);
            // The resources are required for the finish but not sent with it.
            EXPECT_EQ(event->parameters.count("reward"), 0u);
        }
        // The result block was already in the store when the start event was sent, so its absence
        // is a matter of which blocks the start event uses.
        EXPECT_EQ(start.parameters.count("result"), 0u);
        EXPECT_EQ(finish.parameters.at("result"), "win");
        EXPECT_EQ(finish.parameters.at("progress"), "100");
    }
}

}  // namespace
}  // namespace brevok::Gameplays::Analytics
