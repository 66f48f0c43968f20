// The planner over a recording device: slots from the timetable, the daily group order, the repeat
// rule, the saved plan and its reports, consent, focus and taps.
#include "services/notifications/game/GameNotificationsController.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "app/collections/ListHelper.h"
#include "app/time/DateTimeExtensions.h"
#include "services/notifications/game/GameNotificationsTestRig.h"
#include "services/notifications/game/groups/SimpleGameNotificationsGroup.h"
#include "support/LogCapture.h"

namespace Dravik::Notifications {
namespace {

using notifications_testing::GameNotificationsRig;
using notifications_testing::Local;
using notifications_testing::ScriptedGroup;
using Time = NotificationTime::TimeData;

// Wednesday.
const app::DateTime Noon = Local(2024, 3, 6, 12, 0);

// The simple group with these title and body terms.
std::unique_ptr<BaseGameNotificationsGroupInstaller> SimpleGroup(
    const std::vector<std::pair<std::string, std::string>>& terms) {
    // Goes through TryLoad with a JSON record, so the group comes from the config's own parser.
    // Starting from json::array keeps an empty list of terms an array; a default json value would
    // be null.
    nlohmann::json texts = nlohmann::json::array();
    for (const auto& [title, body] : terms) {
        texts.push_back({{"titleLocalizedString", title}, {"bodyLocalizedString", body}});
    }
    const nlohmann::json record = {{"notificationType", "simple"},
                                   {"textsConfigs", texts},
                                   {"iconsConfig", {{"smallIconName", "small"}, {"largeIconName", "large"}}}};
    SimpleGameNotificationsGroupConfig config;
    EXPECT_TRUE(BaseGameNotificationGroupConfig::TryLoad(record, "test", config));
    return std::make_unique<SimpleGameNotificationsGroupInstaller>(std::move(config));
}

// A unique_ptr cannot be copied out of a braced list, so the vector is filled by a move.
std::vector<std::unique_ptr<BaseGameNotificationsGroupInstaller>> Installers(
    std::unique_ptr<BaseGameNotificationsGroupInstaller> installer) {
    std::vector<std::unique_ptr<BaseGameNotificationsGroupInstaller>> list;
    list.push_back(std::move(installer));
    return list;
}

TEST(GameNotificationsControllerTest, TimeSlotsFollowTheTimetableFromToday) {
    auto day = [](std::vector<int> weekdays, std::vector<Time> times) {
        return NotificationTime::DayData{std::move(weekdays), std::move(times)};
    };
    // Weekday 1 is Monday and 3 is Wednesday. A timetable week is seven days counted from today,
    // not from Monday: week one covers 6 to 12 March and gives Monday the 11th, week two covers 13
    // to 19 March, so its Wednesday the 13th comes before its Monday the 18th.
    NotificationsScheduleConfig twoWeeks;
    twoWeeks.TimeData.Weeks = {NotificationTime::WeekData{{day({1}, {{9, 0}})}},
                               NotificationTime::WeekData{{day({1}, {{9, 0}, {18, 0}}), day({3}, {{8, 0}})}}};
    struct Case {
        const char* name;
        NotificationsScheduleConfig schedule;
        std::vector<app::DateTime> first;  // the first slots, in order
        std::size_t count;
        int draws;  // one per timetable time, past or not
    };
    // Two times on seven days make 14 timetable entries and 14 draws; dropping the one that is not
    // later than noon today leaves 13. The two-week timetable has 4 entries, all ahead of now.
    const Case cases[] = {
        {"offset 0 gives exact times, today's passed slot dropped",
         notifications_testing::EveryDayAt({{10, 0}, {20, 0}}),
         {Local(2024, 3, 6, 20, 0), Local(2024, 3, 7, 10, 0), Local(2024, 3, 7, 20, 0)},
         13,
         14},
        {"a slot exactly now is dropped, one a minute later kept",
         notifications_testing::EveryDayAt({{12, 0}, {12, 1}}),
         {Local(2024, 3, 6, 12, 1), Local(2024, 3, 7, 12, 0)},
         13,
         14},
        {"the second week's slots are 7 days after the first's, in timetable order",
         twoWeeks,
         {Local(2024, 3, 11, 9, 0), Local(2024, 3, 13, 8, 0), Local(2024, 3, 18, 9, 0),
          Local(2024, 3, 18, 18, 0)},
         4,
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameNotificationsRig rig;
        rig.clock.now = Noon;
        GameNotificationsController& controller = rig.Start(c.schedule, {}, {}, 11);

        const std::vector<app::DateTime> slots = controller.GetTimeSlots();

        ASSERT_EQ(slots.size(), c.count);
        EXPECT_EQ(
            std::vector<app::DateTime>(slots.begin(), slots.begin() + static_cast<long>(c.first.size())),
            c.first);
        // Advances a second generator from the same seed by one step per timetable entry. Equal
        // states show that a dropped slot and a zero offset still use up a draw, so which slots
        // have passed does not shift the jitter of later ones.
        XorShiftRandom expected = XorShiftRandom::FromRunSeed(11);
        for (int i = 0; i < c.draws; ++i) {
            (void)expected.Next();
        }
        EXPECT_EQ(controller.Generator().State(), expected.State());
    }
}

TEST(GameNotificationsControllerTest, JitterMovesEachSlotAndDropsThosePushedIntoThePast) {
    // Just today's slot can fall into the past: an offset from -30 to 0 drops it and leaves 6, one
    // from 1 to 29 keeps all 7. Both outcomes have to turn up among the 24 seeds, or the test
    // would prove half the rule.
    int pushedBack = 0;
    int kept = 0;
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        GameNotificationsRig rig;
        rig.clock.now = Noon;
        GameNotificationsController& controller =
            rig.Start(notifications_testing::EveryDayAt({{12, 0}}, 30), {}, {}, seed);
        XorShiftRandom reference = XorShiftRandom::FromRunSeed(seed);
        std::vector<app::DateTime> expected;
        for (int day = 0; day < 7; ++day) {
            // Mirrors the controller: one draw per day, in day order. A change in how often or in
            // what order the controller draws breaks this even if each slot stays in range.
            // NextInt excludes its upper bound, hence the limit of 29 below.
            const app::DateTime slot =
                NotificationCalendar::AddMinutes(Local(2024, 3, 6 + day, 12, 0), reference.NextInt(-30, 30));
            if (slot > Noon) {
                expected.push_back(slot);
            }
        }

        const std::vector<app::DateTime> slots = controller.GetTimeSlots();

        EXPECT_EQ(slots, expected);
        for (const app::DateTime& slot : slots) {
            // Thirty minutes around noon cannot cross midnight, so the slot's own date gives back
            // the planned noon.
            const app::DateTime planned = Local(slot.Year(), slot.Month(), slot.Day(), 12, 0);
            EXPECT_GE(slot, NotificationCalendar::AddMinutes(planned, -30));
            EXPECT_LE(slot, NotificationCalendar::AddMinutes(planned, 29));
        }
        (slots.size() == 6 ? pushedBack : kept) += 1;
    }
    EXPECT_GT(pushedBack, 0);
    EXPECT_GT(kept, 0);
}

TEST(GameNotificationsControllerTest, TheGeneratorComesFromTheRunSeedOrTheLocalClock) {
    // An empty timetable asks for no slots, so the state read back is the one the generator was
    // seeded with.
    auto stateAt = [](app::DateTime now, std::optional<std::uint64_t> seed) {
        GameNotificationsRig rig;
        rig.clock.now = now;
        return rig.Start(notifications_testing::EveryDayAt({}), {}, {}, seed).Generator().State();
    };
    // One tick later is enough to change a clock-based seed, while with a run seed the clock has
    // no effect.
    const app::DateTime later(Noon.Ticks() + 1, app::DateTimeKind::Local);

    EXPECT_EQ(stateAt(Noon, 99), stateAt(later, 99));
    EXPECT_EQ(stateAt(Noon, 99), XorShiftRandom::FromRunSeed(99).State());
    EXPECT_NE(stateAt(Noon, 99), stateAt(Noon, 100));
    EXPECT_EQ(stateAt(Noon, std::nullopt), XorShiftRandom::FromTicks(Noon.Ticks()).State());
    EXPECT_NE(stateAt(Noon, std::nullopt), stateAt(later, std::nullopt));
    // A tick count whose low 32 bits are 0 does not leave the generator stuck at 0.
    const app::DateTime zeroLowBits(std::int64_t{147'000} << 32, app::DateTimeKind::Local);
    EXPECT_NE(stateAt(zeroLowBits, std::nullopt), 0u);
}

class GameNotificationsPlanningTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Gives each term a text different from its key, so a title equal to the key would reveal
        // a missing translation.
        for (const char* term : {"A/Title", "A/Body"}) {
            _rig.localization.SetTerm("en", term, std::string(term) + " text");
        }
    }
    // Plans at the next focus loss.
    void LeaveApp() { _rig.Loop().SetFocus(false); }
    testing_support::LogCapture _log;
    GameNotificationsRig _rig;
};

TEST_F(GameNotificationsPlanningTest, IdenticalTextsGiveOneNotificationPerPass) {
    _rig.clock.now = Noon;
    _rig.Start(notifications_testing::EveryDayAt({{13, 0}, {20, 0}}), {},
               Installers(SimpleGroup({{"A/Title", "A/Body"}, {"A/Title", "A/Body"}})));

    LeaveApp();

    // Fourteen slots are open, but neighbouring notifications may not share a text. With both
    // entries equal nothing can follow the first, so the pass ends with one.
    ASSERT_EQ(_rig.wrapper.sent.size(), 1u);
    const auto& sent = _rig.wrapper.sent[0];
    EXPECT_EQ(sent.time, Local(2024, 3, 6, 13, 0));
    NotificationData expected;
    expected.title = "A/Title text";
    expected.body = "A/Body text";
    expected.rawData = R"({"Type":"simple"})";
    expected.smallIcon = "small";
    expected.largeIcon = "large";
    EXPECT_EQ(sent.data, expected);
    EXPECT_TRUE(_log.Has(platform::LogLevel::Info,
                         "GameNotificationsController->SendNotifications: Planned notifications: 1"));
}

TEST_F(GameNotificationsPlanningTest, TwoTextsAlternateButNeverRepeatWithinADay) {
    bool bothInOneDay = false;
    bool sameTextOnConsecutiveDays = false;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        GameNotificationsRig rig;
        for (const char* term : {"A/Title", "A/Body", "B/Title", "B/Body"}) {
            rig.localization.SetTerm("en", term, term);
        }
        rig.clock.now = Local(2024, 3, 6, 6, 0);
        rig.Start(notifications_testing::EveryDayAt({{9, 0}, {13, 0}, {20, 0}}), {},
                  Installers(SimpleGroup({{"A/Title", "A/Body"}, {"B/Title", "B/Body"}})), seed);

        rig.Loop().SetFocus(false);

        const auto& sent = rig.wrapper.sent;
        ASSERT_GE(sent.size(), 2u);
        std::map<app::DateTime, std::vector<std::string>> days;
        for (std::size_t i = 0; i < sent.size(); ++i) {
            days[NotificationCalendar::Date(sent[i].time)].push_back(sent[i].data.title);
            if (i > 0) {
                // Holds across midnight too. If one day sends A then B, the next can only open
                // with A, so the same text opens both days without breaking the rule.
                EXPECT_NE(sent[i].data.title, sent[i - 1].data.title) << i;
            }
        }
        std::vector<std::string> previousDay;
        for (const auto& [day, titles] : days) {
            // A set drops duplicates, so equal sizes mean no text came twice that day; with two
            // texts, a day fills at most two of its three slots.
            EXPECT_EQ(std::set<std::string>(titles.begin(), titles.end()).size(), titles.size());
            bothInOneDay = bothInOneDay || titles.size() == 2;
            sameTextOnConsecutiveDays =
                sameTextOnConsecutiveDays || (!previousDay.empty() && previousDay.front() == titles.front());
            previousDay = titles;
        }
    }
    EXPECT_TRUE(bothInOneDay);
    EXPECT_TRUE(sameTextOnConsecutiveDays) << "a text may come back on another day";
}

TEST_F(GameNotificationsPlanningTest, AConditionalGroupLosesItsPriorityFromTheNextDayOnly) {
    int plainFirstOnDayTwo = 0;
    int conditionalFirstOnDayTwo = 0;
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(seed);
        // Seeds the helper's generator as well as the rig's, so each pass gives the same order on
        // every run.
        app::ListHelper::Seed(seed);
        GameNotificationsRig rig;
        rig.clock.now = Local(2024, 3, 6, 6, 0);
        ScriptedGroup conditional("conditional", true);
        ScriptedGroup plain("plain", false);
        // The plain group is listed first, yet the conditional one is expected in front on day
        // one: the flag decides, not the order in this list.
        rig.Start(notifications_testing::EveryDayAt({{9, 0}, {20, 0}}), {&plain, &conditional}, {}, seed);

        rig.Loop().SetFocus(false);

        const std::vector<std::string> titles = rig.wrapper.Titles();
        ASSERT_GE(titles.size(), 3u);
        // The first day keeps its order: the conditional group fills both slots.
        EXPECT_EQ(titles[0], "conditional#1");
        EXPECT_EQ(titles[1], "conditional#2");
        (titles[2].starts_with("plain") ? plainFirstOnDayTwo : conditionalFirstOnDayTwo) += 1;
    }
    // Titles 0 and 1 are the first day's 09:00 and 20:00 slots, so title 2 opens the next day.
    // Over 16 seeds each group has to open it at least once; a priority that persisted would leave
    // the plain count at 0.
    EXPECT_GT(plainFirstOnDayTwo, 0);
    EXPECT_GT(conditionalFirstOnDayTwo, 0);
}

TEST_F(GameNotificationsPlanningTest, UnschedulableAndInvalidGroupsArePassedOverAndSendFailuresCounted) {
    _rig.clock.now = Noon;
    // A group can drop out in two ways: this one refuses the slot through its predicate, the next
    // offers a notification whose data is invalid. In either case the slot passes to another group
    // and is not lost, so plain fills all seven.
    ScriptedGroup closed("closed", true, [](const app::DateTime&) { return false; });
    ScriptedGroup invalid("invalid", true);
    invalid.invalid = true;
    ScriptedGroup plain("plain", false);
    _rig.Start(notifications_testing::EveryDayAt({{20, 0}}), {&closed, &invalid, &plain});

    LeaveApp();

    EXPECT_EQ(_rig.wrapper.Titles(), (std::vector<std::string>{"plain#1", "plain#2", "plain#3", "plain#4",
                                                               "plain#5", "plain#6", "plain#7"}));
    EXPECT_EQ(
        _log.Count(platform::LogLevel::Warning,
                   "GameNotificationsController->SendNotifications: Notification invalid data is invalid. "
                   "Skipping notification scheduling."),
        7);
    _rig.Loop().SetFocus(true);
    _rig.wrapper.failSends = true;
    _log.Clear();

    LeaveApp();

    EXPECT_TRUE(
        _log.Has(platform::LogLevel::Warning,
                 "GameNotificationsController->SendNotifications: Failed to plan 7 notifications due to "
                 "sending error."));
    EXPECT_TRUE(_log.Has(platform::LogLevel::Info,
                         "GameNotificationsController->SendNotifications: Planned notifications: 0"));
}

TEST_F(GameNotificationsPlanningTest, ThePlanIsSavedAtFocusLossAndReportedAfterAKill) {
    _rig.clock.now = Noon;
    ScriptedGroup plain("plain", false);
    _rig.Start(notifications_testing::EveryDayAt({{13, 0}, {20, 0}}), {&plain});

    LeaveApp();

    ASSERT_FALSE(_rig.committedPlans.empty());
    const nlohmann::json saved = nlohmann::json::parse(_rig.committedPlans.back());
    ASSERT_EQ(saved["Items"].size(), _rig.wrapper.sent.size());
    EXPECT_EQ(saved["Items"][0]["RawData"], R"({"Type":"plain"})");
    EXPECT_EQ(saved["Items"][0]["_time"], "2024-03-06 13:00:00Z");

    // The game is killed in the background: no dispose. The next run starts past two slots.
    GameNotificationsRig next;
    // Only the saved string crosses over; the new rig has its own store, clock and wrapper, as a
    // fresh process would.
    next.store.SetString(GameNotificationsSentDataController::StoreKey, _rig.committedPlans.back());
    // At 08:00 on 7 March the slots at 13:00 and 20:00 of the 6th have passed, which makes two
    // reports; the 13:00 of the 7th and those after it are ahead and go unreported.
    next.clock.now = Local(2024, 3, 7, 8, 0);
    next.wrapper.initialized = false;
    next.Start(notifications_testing::EveryDayAt({{13, 0}}));
    next.consent.Decide(false);

    EXPECT_EQ(next.ActionsOf("local_notification_sent"), (std::vector<std::string>{"plain", "plain"}));
    // An emptied plan is what prevents these two from being reported again at the following start.
    EXPECT_EQ(next.committedPlans.back(), R"({"Items":[]})");
}

TEST_F(GameNotificationsPlanningTest, FocusChangesDoNothingUntilTheFrameIsInitialised) {
    _rig.wrapper.initialized = false;
    ScriptedGroup plain("plain", false);
    _rig.Start(notifications_testing::EveryDayAt({{20, 0}}), {&plain});

    LeaveApp();
    _rig.Loop().SetFocus(true);

    // The return must stay silent as well: cancelling or checking for a tap before the service has
    // started would appear in calls.
    EXPECT_TRUE(_rig.wrapper.sent.empty());
    EXPECT_TRUE(_rig.wrapper.calls.empty());
}

TEST_F(GameNotificationsPlanningTest, ComingBackReportsPassedSlotsCancelsAllThenChecksTheTap) {
    _rig.clock.now = Noon;
    ScriptedGroup plain("plain", false);
    _rig.Start(notifications_testing::EveryDayAt({{13, 0}, {20, 0}}), {&plain});
    LeaveApp();
    _rig.clock.now = Local(2024, 3, 6, 21, 0);

    _rig.Loop().SetFocus(true);

    EXPECT_EQ(_rig.ActionsOf("local_notification_sent"), (std::vector<std::string>{"plain", "plain"}));
    // The sends leave no entry in calls, so the list holds what the return did. Its order is part
    // of the check: the cancels come before the query for a tap.
    EXPECT_EQ(_rig.wrapper.calls,
              (std::vector<std::string>{"CancelAllDeliveredNotifications", "CancelAllScheduledNotifications",
                                        "CheckIfNotificationResponded"}));
    EXPECT_EQ(_rig.committedPlans.back(), R"({"Items":[]})");
}

TEST(GameNotificationsConsentTest, NotificationsStartAtTheFirstConsentDecisionOfAnyValue) {
    testing_support::LogCapture log;
    struct Case {
        const char* name;
        bool decidedBeforeStart;
        bool frameInitialised;
        std::vector<std::string> callsAtStart;
        std::vector<std::string> callsAfterDecision;
    };
    const std::vector<std::string> cancelAll = {"CancelAllDeliveredNotifications",
                                                "CancelAllScheduledNotifications"};
    const std::vector<std::string> startAndCancelAll = {"Initialize", "CancelAllDeliveredNotifications",
                                                        "CancelAllScheduledNotifications"};
    // The flag is stored only when the controller had to start the service: with the frame already
    // running, the decision just cancels everything and the key stays 0. In the second case the
    // later decision repeats the calls made at the start.
    const Case cases[] = {
        {"no decision yet", false, false, {}, startAndCancelAll},
        {"decided before start", true, false, startAndCancelAll, startAndCancelAll},
        {"frame already running", false, true, {}, cancelAll},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameNotificationsRig rig;
        rig.consent.decided = c.decidedBeforeStart;
        rig.wrapper.initialized = c.frameInitialised;
        rig.Start(notifications_testing::EveryDayAt({{20, 0}}));
        EXPECT_EQ(rig.wrapper.calls, c.callsAtStart);
        EXPECT_EQ(rig.store.GetInt(NotificationsDataProvider::ActivatedKey), c.decidedBeforeStart ? 1 : 0);
        rig.wrapper.calls.clear();

        // A refusal counts as a decision, so the service starts on it too.
        rig.consent.Decide(false);

        EXPECT_EQ(rig.wrapper.calls, c.callsAfterDecision);
        EXPECT_EQ(rig.store.GetInt(NotificationsDataProvider::ActivatedKey), c.frameInitialised ? 0 : 1);
    }
}

TEST(GameNotificationsTapTest, ATappedNotificationIsReportedOncePerId) {
    testing_support::LogCapture log;
    GameNotificationsRig rig;
    rig.Start(notifications_testing::EveryDayAt({{20, 0}}));
    auto tap = [&](std::optional<int> id, std::string raw) {
        NotificationData data;
        data.rawData = std::move(raw);
        rig.wrapper.NotificationResponded.Invoke(id, data);
    };

    tap(5, R"({"Type":"quests"})");
    tap(5, R"({"Type":"quests"})");
    tap(6, R"({"Type":"simple"})");
    tap(std::nullopt, R"({"Type":"simple"})");
    // Id 7 adds no action: its raw data cannot be parsed, which is logged as the one error counted
    // below.
    tap(7, "not json");
    tap(8, "");
    // Id 5 is reported again here although it was reported first: a repeat is dropped right after
    // the same id, but the id is not remembered once others have come in between.
    tap(5, R"({"Type":"quests"})");

    EXPECT_EQ(rig.actions.actions,
              (std::vector<std::pair<std::string, std::string>>{{"quests", "app_open_local_notification"},
                                                                {"simple", "app_open_local_notification"},
                                                                {"simple", "app_open_local_notification"},
                                                                {"quests", "app_open_local_notification"}}));
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "GameNotificationRawData->TryGetRawData: "), 1);
}

}  // namespace
}  // namespace Dravik::Notifications
