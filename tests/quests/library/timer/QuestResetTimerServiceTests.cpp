// The reset timers over the whole library: when a collection resets, how often, and what a reset's
// handlers see, on a manual local clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quests/library/model/QuestWrapper.h"
#include "quests/library/support/QuestsLibraryRig.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/library/timer/QuestResetTimerService.h"
#include "support/LogCapture.h"

namespace quests_tests {
namespace {

using Dravik::Quests::EQuestState;

const std::string Daily = "daily_quest";
const std::string Weekly = "weekly_quest";
constexpr int Thursday = 4;

std::vector<Dravik::Quests::QuestsCollectionConfig> Collections() {
    return {
        DailyCollection(Daily, {Quest("kill_3", {std::make_shared<KillData>(3)})}, "04:00:00"),
        WeeklyCollection(Weekly, {Quest("kill_5", {std::make_shared<KillData>(5)})}, Thursday, "04:00:00")};
}

class QuestResetTimerServiceTest : public ::testing::Test {
protected:
    // Starts with the clock at now and, when given, the daily collection's last reset saved.
    void StartAt(const app::DateTime& now, const std::string& savedDailyReset = {}) {
        _rig.Clock().now = now;
        if (!savedDailyReset.empty()) {
            _rig.Store().SetString("quest_last_reset_timer_daily_quest", savedDailyReset);
        }
        _rig.Start();
        _rig.Systems().Activate(Daily);
        _rig.Timers().Get(Daily).Reset.Subscribe([this](const std::string&) { ++_dailyResets; });
    }

    Dravik::Quests::Timer::IQuestTimerStrategy& DailyTimer() { return _rig.Timers().Get(Daily); }

    QuestsLibraryRig _rig{Collections()};
    int _dailyResets = 0;
};

TEST_F(QuestResetTimerServiceTest, ADueTriggerResetsOnceAndSchedulesTheFirstTriggerAfterNow) {
    struct Case {
        const char* name;
        app::DateTime now;
        std::string savedLastReset;  // empty: first activation ever
        int resets;                  // over the next ten frames
        app::DateTime next;
    };
    const Case cases[] = {
        {"first activation: the coming trigger, nothing at start", Local(2026, 3, 5, 10, 0, 0), "", 0,
         Local(2026, 3, 6, 4, 0, 0)},
        {"reset at 04:00:00 exactly: equal times count as passed", Local(2026, 3, 5, 4, 0, 0),
         Saved(Local(2026, 3, 5, 4, 0, 0)), 0, Local(2026, 3, 6, 4, 0, 0)},
        {"closed for three days: one reset at start", Local(2026, 3, 8, 10, 0, 0),
         Saved(Local(2026, 3, 5, 10, 0, 0)), 1, Local(2026, 3, 9, 4, 0, 0)},
        {"closed across one trigger, opened before today's", Local(2026, 3, 6, 3, 0, 0),
         Saved(Local(2026, 3, 5, 3, 0, 0)), 1, Local(2026, 3, 6, 4, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestsLibraryRig rig{Collections()};
        rig.Clock().now = c.now;
        if (!c.savedLastReset.empty()) {
            rig.Store().SetString("quest_last_reset_timer_daily_quest", c.savedLastReset);
        }
        rig.Start();
        rig.Systems().Activate(Daily);
        int resets = 0;
        rig.Timers().Get(Daily).Reset.Subscribe([&](const std::string&) { ++resets; });

        rig.Frame(10);

        EXPECT_EQ(resets, c.resets);
        EXPECT_EQ(rig.Timers().Get(Daily).NextTriggerTime(), c.next);
        EXPECT_TRUE(rig.Store().HasKey("quest_last_reset_timer_daily_quest"));
    }
}

TEST_F(QuestResetTimerServiceTest, ATriggerReachedWhileRunningResetsOnceThenOneDayLater) {
    StartAt(Local(2026, 3, 5, 3, 59, 58));
    _rig.Kills().Kill();
    _rig.Frame();
    ASSERT_EQ(_dailyResets, 0);

    _rig.Clock().AdvanceSeconds(2);
    _rig.Frame();
    _rig.Clock().AdvanceSeconds(1);
    _rig.Frame(5);

    EXPECT_EQ(_dailyResets, 1);
    EXPECT_EQ(DailyTimer().NextTriggerTime(), Local(2026, 3, 6, 4, 0, 0));
    EXPECT_EQ(DailyTimer().PreviousTriggerTime(), Local(2026, 3, 5, 4, 0, 0));
    EXPECT_EQ(_rig.Store().GetString("quest_last_reset_timer_daily_quest"),
              Saved(Local(2026, 3, 5, 4, 0, 0)));
    EXPECT_EQ(_rig.QuestById(Daily, "kill_3").QuestRequirementsToComplete()[0]->CurrentRepeatCount(), 0);
}

TEST_F(QuestResetTimerServiceTest, WeeklyOnTodaysWeekdayAfterTheTimeIsSevenDaysOn) {
    // 2026-03-05 is a Thursday.
    _rig.Clock().now = Local(2026, 3, 5, 10, 0, 0);
    _rig.Start();
    _rig.Systems().Activate(Weekly);

    EXPECT_EQ(_rig.Timers().Get(Weekly).NextTriggerTime(), Local(2026, 3, 12, 4, 0, 0));
    EXPECT_EQ(_rig.Timers().Get(Weekly).PreviousTriggerTime(), Local(2026, 3, 5, 4, 0, 0));
}

TEST_F(QuestResetTimerServiceTest, WeeklyTriggerTimesAroundTheWeekday) {
    struct Case {
        const char* name;
        app::DateTime lastReset;
        app::DateTime now;
        app::DateTime next;
        app::DateTime previous;
    };
    // Trigger: Thursday 04:00. 2026-03-02 is a Monday.
    const Case cases[] = {
        {"Monday: this Thursday; back to last Thursday", Local(2026, 3, 2, 12), Local(2026, 3, 2, 12),
         Local(2026, 3, 5, 4), Local(2026, 2, 26, 4)},
        {"Thursday before the time: today; today", Local(2026, 3, 5, 3), Local(2026, 3, 5, 3),
         Local(2026, 3, 5, 4), Local(2026, 3, 5, 4)},
        {"Saturday: next Thursday", Local(2026, 3, 7, 0), Local(2026, 3, 7, 0), Local(2026, 3, 12, 4),
         Local(2026, 3, 5, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestsLibraryRig rig{Collections()};
        rig.Clock().now = c.now;
        rig.Store().SetString("quest_last_reset_timer_weekly_quest", Saved(c.lastReset));
        rig.Start();
        rig.Systems().Activate(Weekly);
        EXPECT_EQ(rig.Timers().Get(Weekly).NextTriggerTime(), c.next);
        EXPECT_EQ(rig.Timers().Get(Weekly).PreviousTriggerTime(), c.previous);
    }
}

TEST_F(QuestResetTimerServiceTest, ResetHandlersSeeTheNewPeriodButTheOldResetTime) {
    StartAt(Local(2026, 3, 7, 10, 0, 0), Saved(Local(2026, 3, 5, 10, 0, 0)));
    app::DateTime previousSeen;
    int elapsedSeen = 0;
    DailyTimer().Reset.Subscribe([&](const std::string&) {
        previousSeen = DailyTimer().PreviousTriggerTime();
        elapsedSeen = DailyTimer().GetElapsedTimeFromLastReset();
    });

    _rig.Frame();

    EXPECT_EQ(previousSeen, Local(2026, 3, 7, 4, 0, 0));
    EXPECT_EQ(elapsedSeen, 2 * 86'400);
    EXPECT_EQ(DailyTimer().GetElapsedTimeFromLastReset(), 0);
}

TEST_F(QuestResetTimerServiceTest, AnUnreadableLastResetTimeResetsOnlyItsCollection) {
    _rig.Clock().now = Local(2026, 3, 5, 10, 0, 0);
    _rig.Store().SetString("quest_last_reset_timer_weekly_quest", "not a time");
    _rig.Store().SetString("quest_last_reset_timer_daily_quest", Saved(Local(2026, 3, 5, 9, 0, 0)));
    _rig.Store().SetString("quest_data.kill_3.daily_quest.kill", R"({"CurrentRepeatCount":2})");
    _rig.Store().SetString("quest_data.kill_3.daily_quest", "False");
    _rig.Store().SetString("quest_data.kill_5.weekly_quest.kill", R"({"CurrentRepeatCount":4})");
    _rig.Store().SetString("quest_data.kill_5.weekly_quest", "False");
    _rig.Start();
    testing_support::LogCapture log;

    _rig.Systems().Activate(Daily);
    _rig.Systems().Activate(Weekly);
    _rig.Frame(3);

    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Errors().at(0).find("quest_last_reset_timer_weekly_quest"), std::string::npos);
    EXPECT_TRUE(_rig.Systems().IsActive(Weekly));
    EXPECT_EQ(_rig.QuestById(Weekly, "kill_5").QuestRequirementsToComplete()[0]->CurrentRepeatCount(), 0);
    EXPECT_EQ(_rig.QuestById(Daily, "kill_3").QuestRequirementsToComplete()[0]->CurrentRepeatCount(), 2);
    EXPECT_EQ(_rig.Store().GetString("quest_last_reset_timer_weekly_quest"),
              Saved(Local(2026, 3, 5, 10, 0, 0)));
    EXPECT_EQ(_rig.Timers().Get(Weekly).NextTriggerTime(), Local(2026, 3, 12, 4, 0, 0));
}

TEST_F(QuestResetTimerServiceTest, TheDeveloperResetChangesNoTime) {
    StartAt(Local(2026, 3, 5, 10, 0, 0));
    const app::DateTime next = DailyTimer().NextTriggerTime();

    DailyTimer().InvokeResetTimerEvent();

    EXPECT_EQ(_dailyResets, 1);
    EXPECT_EQ(DailyTimer().NextTriggerTime(), next);
    EXPECT_EQ(_rig.QuestById(Daily, "kill_3").QuestState(), EQuestState::AVAILABLE);
}

TEST_F(QuestResetTimerServiceTest, ATimerThatCannotStartStopsTheActivation) {
    QuestsLibraryRig rig{{DailyCollection(Daily, {}, "4:00"),
                          Dravik::Quests::QuestsCollectionConfig("no_timer", nullptr, {}, {})}};
    rig.Start();

    EXPECT_ANY_THROW(rig.Systems().Activate(Daily));
    EXPECT_ANY_THROW(rig.Systems().Activate("no_timer"));

    EXPECT_FALSE(rig.Systems().IsActive(Daily));
    EXPECT_FALSE(rig.Systems().IsActive("no_timer"));
    EXPECT_FALSE(rig.Timers().Has(Daily));
}

}  // namespace
}  // namespace quests_tests
