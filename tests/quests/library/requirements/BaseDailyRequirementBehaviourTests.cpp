// The daily base: a requirement counts at most once per local calendar day, across restarts, and
// an unreadable saved day does not stop it from counting.
#include <gtest/gtest.h>

#include <string>

#include "quests/library/model/QuestRequirementWrapper.h"
#include "quests/library/model/QuestWrapper.h"
#include "quests/library/model/QuestsDataSaver.h"
#include "quests/library/requirements/DailyRequirementTimes.h"
#include "quests/library/support/QuestsLibraryRig.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/library/systems/QuestsProvider.h"
#include "quests/library/timer/QuestResetTimerService.h"
#include "support/LogCapture.h"
#include "support/SaveCountingStore.h"

namespace quests_tests {
namespace {

const std::string Daily = "daily_quest";
// The key joins the collection id and the quest id; login_3 is the quest's id, not the
// requirement's key "login" with its target.
const char* const LoginKey = "daily_requirement_daily_quest_login_3";

class BaseDailyRequirementBehaviourTest : public ::testing::Test {
protected:
    // The clock is set before Start and Activate, so code that reads the time while the collection
    // comes up sees the test's time and not the clock's default.
    void StartAt(const app::DateTime& now) {
        _rig.Clock().now = now;
        _rig.Start();
        _rig.Systems().Activate(Daily);
    }
    Dravik::Quests::QuestRequirementWrapper& Login() {
        return *_rig.QuestById(Daily, "login_3").QuestRequirementsToComplete()[0];
    }

    // A target of 3 leaves room to count on two days without completing the quest. The reset at
    // 04:00 keeps midnight clear of the collection's own reset, so a count of 2 after midnight can
    // be expected.
    QuestsLibraryRig _rig{
        {DailyCollection(Daily, {Quest("login_3", {std::make_shared<LoginData>(3)})}, "04:00:00")}};
};

TEST_F(BaseDailyRequirementBehaviourTest, CountedAt2359ItIsActiveAgainOnTheFirstTickAfterMidnight) {
    StartAt(Local(2026, 3, 5, 23, 59, 0));

    _rig.Logins().Login();
    // The first login made the requirement inactive, so this one finds nothing to count and the
    // total stays at 1.
    _rig.Logins().Login();
    _rig.Clock().now = Local(2026, 3, 5, 23, 59, 59);
    _rig.Frame();
    ASSERT_EQ(Login().CurrentRepeatCount(), 1);
    ASSERT_FALSE(_rig.Logins().IsActive(Login()));
    EXPECT_EQ(_rig.Store().GetString(LoginKey), Saved(Local(2026, 3, 5, 23, 59, 0)));

    _rig.Clock().now = Local(2026, 3, 6, 0, 0, 0);
    // The new day is noticed in a tick, so a frame has to pass before the next login counts. One
    // minute after the first count is enough, because the calendar date matters and not the
    // elapsed time.
    _rig.Frame();
    EXPECT_TRUE(_rig.Logins().IsActive(Login()));
    _rig.Logins().Login();
    EXPECT_EQ(Login().CurrentRepeatCount(), 2);
}

TEST_F(BaseDailyRequirementBehaviourTest, TheSavedDayDecidesWhetherAReconnectedRequirementListens) {
    struct Case {
        const char* name;
        const char* saved;  // null: no key
        app::DateTime now;
        bool active;
        int errors;
    };
    const std::string today = Saved(Local(2026, 3, 5, 10, 0, 0));
    const std::string yesterday = Saved(Local(2026, 3, 4, 23, 59, 0));
    // The 1st of the month shares its day number with 0001-01-01, the date stored for an
    // unreadable day, so comparing days of the month alone could take the two as equal.
    const Case cases[] = {
        {"counted today, restarted later that day", today.c_str(), Local(2026, 3, 5, 18, 0, 0), false, 0},
        {"counted yesterday at 23:59", yesterday.c_str(), Local(2026, 3, 5, 0, 0, 1), true, 0},
        {"never counted, on the 1st of the month", nullptr, Local(2026, 3, 1, 9, 0, 0), true, 0},
        {"an unreadable day reads as never counted", "5 March", Local(2026, 3, 5, 18, 0, 0), true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestsLibraryRig rig{{DailyCollection(Daily, {Quest("login_3", {std::make_shared<LoginData>(3)})})}};
        rig.Clock().now = c.now;
        // With the last reset saved as now, no collection reset is due on activation. A reset
        // would delete the saved day that the case is about.
        rig.Store().SetString("quest_last_reset_timer_daily_quest", Saved(c.now));
        rig.Store().SetString("quest_data.login_3.daily_quest", "False");
        if (c.saved != nullptr) {
            rig.Store().SetString(LoginKey, c.saved);
        }
        rig.Start();
        // Capturing starts after Start, so the count covers what Activate logs, and a line of any
        // level would break it.
        testing_support::LogCapture log;

        rig.Systems().Activate(Daily);

        auto& login = *rig.QuestById(Daily, "login_3").QuestRequirementsToComplete()[0];
        EXPECT_EQ(rig.Logins().IsActive(login), c.active);
        ASSERT_EQ(static_cast<int>(log.Lines().size()), c.errors);
        if (c.errors > 0) {
            EXPECT_NE(log.Errors().at(0).find(LoginKey), std::string::npos);
            // The unreadable text is replaced by the earliest date, so it does not stay in the
            // store to be read again.
            EXPECT_EQ(rig.Store().GetString(LoginKey), "0001-01-01 00:00:00Z");
        }
    }
}

TEST_F(BaseDailyRequirementBehaviourTest, ACollectionResetMakesItCountableAtOnce) {
    StartAt(Local(2026, 3, 5, 10, 0, 0));
    _rig.Logins().Login();
    ASSERT_FALSE(_rig.Logins().IsActive(Login()));

    // The reset is raised directly and the clock stays on the same day, so it is the deleted day,
    // not a new date, that frees the requirement.
    _rig.Timers().Get(Daily).InvokeResetTimerEvent();

    EXPECT_TRUE(_rig.Logins().IsActive(Login()));
    EXPECT_FALSE(_rig.Store().HasKey(LoginKey));
    _rig.Logins().Login();
    // The reset also took the earlier count back to 0; otherwise this would be 2.
    EXPECT_EQ(Login().CurrentRepeatCount(), 1);
}

TEST(DailyRequirementTimesTest, ItsWritesAreCommittedWithTheFramesProgress) {
    testing_support::SaveCountingStore store;
    Dravik::Quests::QuestsDataSaver saver(store);
    // Declared after the saver and so destroyed before it, because a wrapper going away with a
    // count waiting still writes through the saver.
    Dravik::Quests::QuestRequirementWrapper login(std::make_shared<LoginData>(1), "login_1", Daily, saver);
    Dravik::Quests::DailyRequirementTimes times(store, saver);

    times.Write(login, Local(2026, 3, 5, 10, 0, 0));
    // The delete follows the write within one frame, so the commit must leave no key behind.
    times.Delete(login);
    login.IncrementRepeatCount();
    ASSERT_EQ(store.saves, 0);
    saver.LateTick();

    EXPECT_EQ(store.saves, 1);
    EXPECT_FALSE(store.HasKey("daily_requirement_daily_quest_login_1"));
}

}  // namespace
}  // namespace quests_tests
