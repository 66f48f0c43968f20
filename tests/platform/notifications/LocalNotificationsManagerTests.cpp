/*
 * Drives LocalNotificationsManager through simulated time and checks its pending and delivered
 * lists, the events it raises and the journal it writes as one JSON object per line. Two clocks
 * are kept apart: the frame stepper advances the loop, which runs the delays and the regular
 * looks, while the fixture's wall clock decides whether a notification is due. Neither moves the
 * other, so for a delivery while running a test first moves the wall clock and then steps frames.
 * A second manager made on the same folder plays a later run of the app and shows what had reached
 * the disk.
 */
#include "platform/notifications/Notifications.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/AllocationCounter.h"
#include "support/FrameStepper.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// Parses each line on its own. A malformed line makes parse throw, which fails the test, while a
// file that cannot be opened gives an empty list.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

// Expects a "type" string in each line: operator[] on a const json object does not supply a
// missing key.
std::vector<std::string> Types(const std::vector<nlohmann::json>& lines) {
    std::vector<std::string> types;
    for (const nlohmann::json& line : lines) {
        types.push_back(line["type"].get<std::string>());
    }
    return types;
}

// With the default NoId the manager picks the id, and Schedule returns the notification with that
// id filled in.
PendingNotification Notification(std::string title, NotificationTime at, int id = LocalNotification::NoId) {
    PendingNotification pending;
    pending.notification.id = id;
    pending.notification.title = std::move(title);
    pending.notification.text = "body";
    pending.deliveryTime = at;
    return pending;
}

// Keeps the order of the list, so comparisons check the order as well as the members.
std::vector<int> Ids(const std::vector<PendingNotification>& list) {
    std::vector<int> ids;
    for (const PendingNotification& p : list) {
        ids.push_back(p.notification.id);
    }
    return ids;
}

// A manager on a temporary data folder whose wall clock the test moves by hand.
class LocalNotificationsManagerTest : public ::testing::Test {
protected:
    // Managers built from these options share the fixture's folder, and so its saved state, unless
    // a test sets another folder.
    LocalNotificationsOptions Options() {
        LocalNotificationsOptions options;
        options.folder = _folder.Path();
        options.initializeDelaySeconds = 0.5;
        options.queryDelaySeconds = 0.2;
        options.checkIntervalSeconds = 1.0;
        // Reads _now at each call instead of copying it, so moving _now also reaches managers that
        // already exist. They must not outlive the fixture.
        options.now = [this] { return _now; };
        return options;
    }

    // Only constructs the manager. Pending and Delivered already answer from the saved file at
    // this point, but nothing is delivered until Initialize has been called and frames have been
    // stepped.
    std::unique_ptr<LocalNotificationsManager> Make(LocalNotificationsOptions options) {
        return std::make_unique<LocalNotificationsManager>(_stepper.Loop(), std::move(options));
    }

    // Starts the manager and steps until it is ready.
    void StartAndWait(LocalNotificationsManager& manager) {
        manager.Initialize();
        // 0.6 s in steps of 0.1 goes one frame past the 0.5 s start delay.
        _stepper.StepSeconds(0.6, 0.1);
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(manager.IsInitialized());
    }

    testing_support::FrameStepper _stepper;
    testing_support::TempFolder _folder;
    // Noon UTC on 30 December 2026, a fixed moment, so no result depends on the day the tests run.
    NotificationTime _now = NotificationTime(std::chrono::sys_days{std::chrono::year{2026} / 12 / 30} + 12h);
};

TEST_F(LocalNotificationsManagerTest, InitializationEndsAfterItsDelayAndAStartInProgressIsNotRestarted) {
    auto manager = Make(Options());
    manager->Initialize();
    _stepper.Step(3, 0.1);
    // Comes 0.3 s into the start. The manager is still ready at 0.5 s, counted from the first
    // call; a restarted delay would have lasted until 0.8 s.
    manager->Initialize();
    _stepper.Step(1, 0.1);
    EXPECT_FALSE(manager->IsInitialized());

    _stepper.Step(1, 0.1);
    EXPECT_TRUE(manager->IsInitialized());
    manager->Initialize();
    // Each call is journaled, even those that change nothing, but "initialized" appears once
    // because the start ended once.
    EXPECT_EQ(Types(ReadLines(manager->JournalFilePath())),
              (std::vector<std::string>{"initialize", "initialize", "initialized", "initialize"}));
}

TEST_F(LocalNotificationsManagerTest, IdsAreAssignedWhenNoneIsGivenAndAreNeverReusedByALaterRun) {
    auto manager = Make(Options());
    EXPECT_EQ(manager->Schedule(Notification("a", _now + 1h)).notification.id, 1);
    EXPECT_EQ(manager->Schedule(Notification("b", _now + 2h, 7)).notification.id, 7);
    // The next id is one above the highest used so far, so the given 7 leads to 8 and not to 2.
    EXPECT_EQ(manager->Schedule(Notification("c", _now + 3h)).notification.id, 8);
    // A given id again replaces the notification pending under it.
    EXPECT_EQ(manager->Schedule(Notification("a again", _now + 4h, 1)).notification.id, 1);
    // The replacement moves to the end of the list instead of keeping the old place of id 1.
    EXPECT_EQ(Ids(manager->Pending()), (std::vector<int>{7, 8, 1}));

    // A later run (this one killed, never destroyed) knows the same notifications.
    auto later = Make(Options());
    // The first manager is still alive, so the equal lists show that Schedule saves at once and
    // does not leave it to the destructor.
    EXPECT_EQ(later->Pending(), manager->Pending());
    later->CancelAllScheduled();
    // With the list emptied the numbering still goes on from 8 to 9; an id that was cancelled is
    // not handed out again.
    EXPECT_EQ(later->Schedule(Notification("d", _now + 1h)).notification.id, 9);
}

TEST_F(LocalNotificationsManagerTest, NotificationsWhoseTimeHasComeAreDeliveredOrExpired) {
    struct Case {
        const char* name;
        NotificationTime::duration dueAgo;  // how long before the look the time came; negative: ahead
        bool delivered;
        bool expired;
    };
    // A notification may be up to a day late: 23 h 59 min after its time it is still delivered, 24
    // h 1 min after it has expired.
    const Case cases[] = {
        {"just due", 1min, true, false},
        {"due almost a day ago", 24h - 1min, true, false},
        {"due more than a day ago", 24h + 1min, false, true},
        {"not yet due", -1min, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder folder;
        LocalNotificationsOptions options = Options();
        options.folder = folder.Path();
        const NotificationTime scheduledAt = _now;
        {
            // Scheduled by an earlier run; its time passes while the app is closed.
            auto earlier = Make(options);
            earlier->Schedule(Notification("n", scheduledAt + 1h));
        }
        // The time was set one hour after scheduling. For "just due" the clock now stands at 1 h 1
        // min, for "not yet due" at 59 min.
        _now = scheduledAt + 1h + c.dueAgo;
        auto manager = Make(options);
        std::vector<std::string> reports;
        // Subscribed before the start, because notifications that came due while the app was
        // closed are reported during it.
        manager->NotificationDelivered.Subscribe(
            [&](const LocalNotification& n) { reports.push_back("delivered " + n.title); });
        manager->NotificationExpired.Subscribe(
            [&](const LocalNotification& n) { reports.push_back("expired " + n.title); });
        StartAndWait(*manager);

        std::vector<std::string> expected;
        if (c.delivered) {
            expected.push_back("delivered n");
        }
        if (c.expired) {
            expected.push_back("expired n");
        }
        EXPECT_EQ(reports, expected);
        // A delivered notification moves to the other list, while an expired one is dropped from
        // both.
        EXPECT_EQ(manager->Pending().size(), c.delivered || c.expired ? 0u : 1u);
        EXPECT_EQ(manager->Delivered().size(), c.delivered ? 1u : 0u);
        // A fresh manager on the same folder reads the list back, so the move to delivered was
        // saved too.
        EXPECT_EQ(Make(options)->Delivered().size(), c.delivered ? 1u : 0u);
        // The cases share the fixture's clock, so it is put back for the next one.
        _now = scheduledAt;
    }
}

TEST_F(LocalNotificationsManagerTest, ANotificationWhoseTimeComesWhileTheAppRunsIsDeliveredAtTheNextLook) {
    auto manager = Make(Options());
    StartAndWait(*manager);
    manager->Schedule(Notification("soon", _now + 30s));
    std::vector<int> delivered;
    manager->NotificationDelivered.Subscribe([&](const LocalNotification& n) { delivered.push_back(n.id); });

    // Two seconds of frames cover the 1 s check interval, yet nothing arrives because the wall
    // clock has not moved.
    _stepper.StepSeconds(2.0, 0.1);
    EXPECT_TRUE(delivered.empty());
    // Lands exactly on the delivery time, so a time equal to now counts as due.
    _now += 30s;
    _stepper.StepSeconds(1.0, 0.1);
    EXPECT_EQ(delivered, (std::vector<int>{1}));
    EXPECT_TRUE(manager->Pending().empty());
    EXPECT_EQ(Ids(manager->Delivered()), (std::vector<int>{1}));
}

TEST_F(LocalNotificationsManagerTest, FramesWithNothingDueAllocateNothing) {
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "no allocation counter in this build";
    }
    auto manager = Make(Options());
    StartAndWait(*manager);
    // Scheduled outside the counted part, since scheduling itself may allocate.
    manager->Schedule(Notification("tomorrow", _now + 24h));
    // Three seconds at a check interval of 1 s include regular looks, so the zero covers those as
    // well as the frames between them.
    EXPECT_EQ(testing_support::CountAllocations([&] { _stepper.StepSeconds(3.0, 0.1); }), 0u);
}

TEST_F(LocalNotificationsManagerTest, CancelAndDismissTakeOutOnlyWhatTheyName) {
    auto manager = Make(Options());
    for (int i = 0; i < 3; ++i) {
        // Already a minute past due when scheduled. These three stay pending until the start,
        // which delivers them with ids 1 to 3.
        manager->Schedule(Notification("due", _now - 1min));
    }
    StartAndWait(*manager);
    for (int i = 0; i < 3; ++i) {
        manager->Schedule(Notification("later", _now + 1h));
    }
    ASSERT_EQ(Ids(manager->Delivered()), (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(Ids(manager->Pending()), (std::vector<int>{4, 5, 6}));

    // Each call looks in one list only: ids 5 and 1 are removed, while 2 and 6 sit in the other
    // list and stay.
    manager->CancelScheduled(5);
    manager->CancelScheduled(2);  // delivered, not pending: nothing
    manager->Dismiss(1);
    manager->Dismiss(6);  // pending, not delivered: nothing
    EXPECT_EQ(Ids(manager->Pending()), (std::vector<int>{4, 6}));
    EXPECT_EQ(Ids(manager->Delivered()), (std::vector<int>{2, 3}));

    manager->CancelAllScheduled();
    manager->DismissAll();
    // The emptied lists must be saved as well, or a later run would bring the notifications back.
    auto later = Make(Options());
    EXPECT_TRUE(later->Pending().empty());
    EXPECT_TRUE(later->Delivered().empty());
}

TEST_F(LocalNotificationsManagerTest, TheRespondedQueryAnswersWithTheNotificationTheAppWasOpenedFrom) {
    struct Case {
        const char* name;
        std::optional<int> openedFrom;
        RespondedNotificationState answer;
        const char* title;
    };
    // The folder is new for each case, so "shown" gets id 1 and "later" id 2; the ids in the table
    // rely on that.
    const Case cases[] = {
        {"a normal open", std::nullopt, RespondedNotificationState::NoRespondedNotification, ""},
        {"a pending notification", 2, RespondedNotificationState::HaveRespondedNotification, "later"},
        {"a delivered notification", 1, RespondedNotificationState::HaveRespondedNotification, "shown"},
        {"an id the device does not hold", 9, RespondedNotificationState::NoRespondedNotification, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder folder;
        LocalNotificationsOptions options = Options();
        options.folder = folder.Path();
        {
            auto earlier = Make(options);
            earlier->Schedule(Notification("shown", _now - 1min));
            earlier->Schedule(Notification("later", _now + 1h));
            // Delivers "shown", which is already due, so the next run finds one delivered and one
            // pending notification.
            StartAndWait(*earlier);
        }
        // Created after the earlier run so that only the second manager's warnings are counted.
        testing_support::LogCapture log;
        options.openedFromNotification = c.openedFrom;
        auto manager = Make(options);
        StartAndWait(*manager);

        // Both queries are made before either is answered. They must get the same answer, so
        // asking does not use it up.
        auto first = manager->QueryLastRespondedNotification();
        auto second = manager->QueryLastRespondedNotification();
        EXPECT_EQ(first->state, RespondedNotificationState::Pending);
        // Two frames of 0.1 s reach the query delay of 0.2 s, and the query objects already handed
        // out change state in place.
        _stepper.StepSeconds(0.2, 0.1);
        for (const auto& query : {first, second}) {
            EXPECT_EQ(query->state, c.answer);
            EXPECT_EQ(query->notification.title, c.title);
        }
        // A tapped notification is off the device.
        const bool tapped = c.answer == RespondedNotificationState::HaveRespondedNotification;
        EXPECT_EQ(manager->Pending().size() + manager->Delivered().size(), tapped ? 1u : 2u);
        // An empty optional compares unequal to 9, so a normal open expects no warning.
        EXPECT_EQ(log.Count(LogLevel::Warning, "does not hold"), c.openedFrom == 9 ? 1 : 0);
    }
}

TEST_F(LocalNotificationsManagerTest, TheJournalHoldsEveryCallWithWhatItCarried) {
    auto manager = Make(Options());
    // No frames are stepped in this test, so the journal has no "initialized" line and the indexes
    // below hold.
    manager->Initialize();
    PendingNotification pending = Notification("Come back", _now + 90min);
    pending.notification.data = R"({"Type":"simple"})";
    pending.notification.badge = 3;
    pending.notification.smallIcon = "icon_small";
    pending.notification.largeIcon = "icon_large";
    pending.reschedule = true;
    manager->Schedule(pending);
    // Takes out the only pending notification, so this line records 1 removed and the cancel_all
    // after it records 0.
    manager->CancelScheduled(1);
    manager->CancelAllScheduled();
    manager->Dismiss(4);
    manager->DismissAll();
    (void)manager->QueryLastRespondedNotification();
    manager->OpenNotificationSettings();

    const std::vector<nlohmann::json> lines = ReadLines(manager->JournalFilePath());
    EXPECT_EQ(manager->JournalFilePath().filename(), "notifications.jsonl");
    EXPECT_EQ(Types(lines),
              (std::vector<std::string>{"initialize", "schedule", "cancel", "cancel_all", "dismiss",
                                        "dismiss_all", "query_responded", "open_settings"}));
    const nlohmann::json& schedule = lines[1];
    EXPECT_EQ(schedule["sdk"], "notifications");
    EXPECT_EQ(schedule["id"], 1);
    EXPECT_EQ(
        schedule["unixMs"],
        std::chrono::duration_cast<std::chrono::milliseconds>((_now + 90min).time_since_epoch()).count());
    // The prefix fits both the 30th and the 31st, so the check holds whichever time zone the text
    // is written in.
    EXPECT_EQ(schedule["time"].get<std::string>().rfind("2026-12-3", 0), 0u) << schedule["time"];
    EXPECT_EQ(schedule["title"], "Come back");
    EXPECT_EQ(schedule["text"], "body");
    EXPECT_EQ(schedule["data"], R"({"Type":"simple"})");
    EXPECT_EQ(schedule["smallIcon"], "icon_small");
    EXPECT_EQ(schedule["largeIcon"], "icon_large");
    EXPECT_EQ(schedule["badge"], 3);
    EXPECT_EQ(schedule["reschedule"], true);
    EXPECT_EQ(lines[2]["removed"], 1);
    EXPECT_EQ(lines[3]["removed"], 0);
    // The answer is already in the journal when the query is made, although the query delay has
    // not passed.
    EXPECT_EQ(lines[6]["answer"], "NoRespondedNotification");
}

TEST_F(LocalNotificationsManagerTest, AScheduleSetToFailThrowsAndKeepsNothing) {
    auto manager = Make(Options());
    manager->FailNextSchedules(1);
    EXPECT_THROW(manager->Schedule(Notification("refused", _now + 1h)), std::runtime_error);
    EXPECT_TRUE(manager->Pending().empty());
    // Only one failure was asked for, so this call succeeds. It gets id 1, which shows that the
    // refused one used up no id.
    EXPECT_EQ(manager->Schedule(Notification("kept", _now + 1h)).notification.id, 1);
    // The refused call is journaled too, as the first line and marked as such.
    EXPECT_EQ(ReadLines(manager->JournalFilePath())[0]["refused"], true);
}

TEST_F(LocalNotificationsManagerTest, ABrokenPendingFileIsLoggedAndTheDeviceStartsEmpty) {
    struct Case {
        const char* name;
        const char* text;
        std::size_t kept;
    };
    // In the last case the entry without an id is dropped and the one with id 4 is kept. Its time
    // is long past, but this manager is never started, so it stays pending.
    const Case cases[] = {
        {"not JSON", "{\"pending\": [", 0},
        {"not an object", "[1, 2]", 0},
        {"an entry without an id",
         R"({"pending": [{"title": "x", "deliveryUnixMs": 5}, {"id": 4, "deliveryUnixMs": 5}]})", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder folder;
        LocalNotificationsOptions options = Options();
        options.folder = folder.Path();
        // Has to be written before Make, because the manager loads the file when it is
        // constructed.
        std::ofstream(folder.Path() / LocalNotificationsManager::PendingFileName) << c.text;
        testing_support::LogCapture log;
        auto manager = Make(options);
        EXPECT_EQ(manager->Pending().size(), c.kept);
        EXPECT_FALSE(log.Warnings().empty());

        manager->Schedule(Notification("new", _now + 1h));
        // The new save replaces the broken file: a reload finds one more than was kept, so 0
        // becomes 1 and 1 becomes 2.
        EXPECT_EQ(Make(options)->Pending().size(), c.kept + 1);
    }
}

}  // namespace
}  // namespace platform
