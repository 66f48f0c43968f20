// The game's quest analytics for reports of several counts, through the facade to a recording back end.
#include "quests/game/analytics/QuestsAnalyticsHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "quests/library/model/QuestWrapper.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/trophy_road/model/TrophyRoadRewardsContainer.h"
#include "quests/trophy_road/points/TrophyRoadPointsService.h"
#include "quests/trophy_road/support/TrophyRoadRig.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/core/AnalyticsEventsExtensions.h"
#include "services/analytics/core/AnalyticsValue.h"
#include "services/analytics/events/CollectorAnalytics.h"
#include "services/analytics/events/MetaProgressionAnalytics.h"
#include "services/analytics/revenue/IapRevenueDispatcher.h"

namespace {

using namespace Dravik::Analytics;

// The progress of every "update" sent.
class UpdatesWrapper final : public IAnalyticsWrapper {
public:
    [[nodiscard]] EAnalytic Analytic() const override { return EAnalytic::CLOUD; }
    [[nodiscard]] bool IsInitialized() const override { return true; }
    [[nodiscard]] bool IsInitializedSuccess() const override { return true; }
    bool TrackEvent(std::string_view) override { return true; }
    // Flattens the event's data into parameters and keeps the progress only of "meta_progression"
    // events whose action is "update". Find gives null for a missing key, so an event without an
    // action is passed over. Ignored events still return true, as if they had been sent.
    bool TrackEvent(std::string_view eventName, AnalyticsEventsView eventsData) override {
        AnalyticsParameters data;
        AnalyticsEventsExtensions::GetData(eventsData, data);
        const AnalyticsValue* action = data.Find("action");
        if (eventName == "meta_progression" && action != nullptr && ToText(*action) == "update") {
            updates.push_back(ToText(*data.Find("progress")));
        }
        return true;
    }
    void TrackAdvRevenue(const AdRevenueAnalyticsEventData&) override {}
    bool TrackIapRevenue(const IapRevenueAnalyticsEventData&) override { return true; }
    void FlushBuffer() override {}

    std::vector<std::string> updates;
};

// With a target of 8 and a step of 25 percent, an update is due every 2 counts: 2, 4, 6 and 8 send
// 25, 50, 75 and 100. Counts 9 and 10 lie past the target and each send 100 again, which makes six
// updates in all.
TEST(QuestsAnalyticsCountsTest, AReportOfSeveralCountsSendsTheUpdatesOfItsSingleCounts) {
    quests_tests::TrophyRoadRig rig(
        {quests_tests::DailyCollection(
            "daily_quest", {quests_tests::Quest("q", {std::make_shared<quests_tests::KillData>(8)})})},
        {quests_tests::Road("daily_quest", {10})});
    rig.Start();
    rig.Systems().Activate("daily_quest");
    // Each object is built from the ones above it, from the recording wrapper up to the handler,
    // so the order of these declarations has to stay.
    UpdatesWrapper wrapper;
    std::vector<IAnalyticsWrapper*> wrappers{&wrapper};
    CommonEventsDataController common;
    platform::Clock clock;
    IapRevenueDispatcher dispatcher{wrappers, {}, clock};
    Analytic analytic{wrappers, common, dispatcher};
    MetaProgressionAnalytics meta(analytic);
    CollectorAnalytics collector(analytic);
    const Dravik::Quests::Analytics::QuestsAnalyticsConfig config(25.0f);
    Dravik::Quests::Analytics::QuestsAnalyticsHandler handler(
        rig.Timers(), rig.Quests(),
        rig.Container().Resolve<Dravik::Quests::TrophyRoad::TrophyRoadRewardsContainer>(),
        rig.PointsService(), config, analytic, meta, collector);
    Dravik::Quests::QuestWrapper& quest = rig.QuestById("daily_quest", "q");

    // Past the target of 8 as a requirement beside an unfinished one would count.
    for (int progress = 0; progress < 10; ++progress) {
        // The new count comes first and the old one second. The test passes both itself and does
        // not advance the quest.
        handler.TrackQuestProgressChanged(quest, progress + 1, progress);
    }
    // Copied before the clear, so the second round is recorded alone and can be compared with the
    // first.
    const std::vector<std::string> singles = wrapper.updates;
    wrapper.updates.clear();
    // The same ten counts in two jumps. From 0 to 3 passes only count 2 and sends 25; from 3 to 10
    // passes 4, 6, 8, 9 and 10 and sends 50, 75 and three times 100. Sending just the last value
    // of a jump would lose the 50 and 75.
    handler.TrackQuestProgressChanged(quest, 3, 0);
    handler.TrackQuestProgressChanged(quest, 10, 3);

    EXPECT_EQ(singles, (std::vector<std::string>{"25", "50", "75", "100", "100", "100"}));
    EXPECT_EQ(wrapper.updates, singles);
}

}  // namespace
