// The planner bound as the game binds it, over doubles: a device wrapper that records what it is
// asked (initialised unless told otherwise), a manual local clock, a recorder of app actions, a
// consent source the test decides, and a store that keeps what each Save committed of the plan.
// Groups are given as installers or as scripted groups.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/info/IAppActionTracker.h"
#include "app/info/IDateTimeProvider.h"
#include "app/project/AppStateHandler.h"
#include "platform/di/Container.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/ui/Localization.h"
#include "services/notifications/INotificationsWrapper.h"
#include "services/notifications/NotificationsConfig.h"
#include "services/notifications/NotificationsController.h"
#include "services/notifications/NotificationsDataProvider.h"
#include "services/notifications/game/GameNotificationRawData.h"
#include "services/notifications/game/GameNotificationsController.h"
#include "services/notifications/game/GameNotificationsModuleInstaller.h"
#include "services/notifications/game/GameNotificationsSentDataController.h"
#include "services/notifications/game/INotificationsConsentSource.h"
#include "services/notifications/game/NotificationCalendar.h"
#include "services/notifications/game/groups/IGameNotificationsGroup.h"
#include "support/FrameStepper.h"
#include "support/SaveCountingStore.h"

namespace notifications_testing {

using Dravik::Notifications::NotificationData;

// Keeps two separate records: deliveries go to sent, and the other commands go to calls by name.
// The order between a send and a cancel is therefore not recorded.
class FakeNotificationsWrapper final : public Dravik::Notifications::INotificationsWrapper {
public:
    struct Sent {
        app::DateTime time;
        NotificationData data;
    };

    [[nodiscard]] bool IsSupport() const override { return true; }
    [[nodiscard]] bool IsInitialized() const override { return initialized; }
    // Only notes the request. The initialized flag stays as the test set it, so a wrapper started
    // with false remains uninitialised until the test changes the flag.
    void Initialize() override { calls.emplace_back("Initialize"); }
    std::optional<int> SendNotification(std::optional<int>, app::DateTime deliveryTime,
                                        const NotificationData& data) override {
        // A failed send leaves both sent and nextId alone, so ids have no gaps: a success, a
        // failure and a success return 1, nothing and 2. The id passed in by the caller is ignored
        // in either case.
        if (failSends) {
            return std::nullopt;
        }
        sent.push_back({deliveryTime, data});
        return nextId++;
    }
    // The id is dropped, so a test can tell that a cancel took place but not which notification it
    // was for.
    void CancelScheduledNotifications(int) override { calls.emplace_back("CancelScheduledNotifications"); }
    void CancelAllScheduledNotifications() override { calls.emplace_back("CancelAllScheduledNotifications"); }
    void CancelDeliveredNotification(int) override { calls.emplace_back("CancelDeliveredNotification"); }
    void CancelAllDeliveredNotifications() override { calls.emplace_back("CancelAllDeliveredNotifications"); }
    void CheckIfNotificationResponded() override { calls.emplace_back("CheckIfNotificationResponded"); }
    void OpenApplicationSettings() override { calls.emplace_back("OpenApplicationSettings"); }

    [[nodiscard]] std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const Sent& item : sent) {
            titles.push_back(item.data.title);
        }
        return titles;
    }
    // Built from sent in the same order as Titles, so equal indexes in the two lists describe the
    // same notification.
    [[nodiscard]] std::vector<app::DateTime> Times() const {
        std::vector<app::DateTime> times;
        for (const Sent& item : sent) {
            times.push_back(item.time);
        }
        return times;
    }

    bool initialized = true;
    bool failSends = false;
    int nextId = 1;
    std::vector<Sent> sent;
    std::vector<std::string> calls;
};

class ManualDateTimeProvider final : public Dravik::AppInfo::IDateTimeProvider {
public:
    [[nodiscard]] app::DateTime Now() const override { return now; }
    // Time stands still until the test assigns a new value. The starting moment, 6 March 2024 at
    // noon, is a Wednesday, which matters to timetables that differ by weekday.
    app::DateTime now = app::DateTime::FromParts(2024, 3, 6, 12, 0, 0, 0, app::DateTimeKind::Local);
};

class RecordingAppActions final : public Dravik::AppInfo::IAppActionTracker {
public:
    void TrackAppAction(std::string_view id, std::string_view action) override {
        // Copies both views into owned strings, since the text behind a string_view may be gone by
        // the time the test reads the list.
        actions.emplace_back(std::string(id), std::string(action));
    }
    std::vector<std::pair<std::string, std::string>> actions;
};

class FakeConsentSource final : public Dravik::Notifications::INotificationsConsentSource {
public:
    [[nodiscard]] bool HasUserConsentDecision() const override { return decided; }
    void Decide(bool hasConsent) {
        // Set before the event is raised, so that a listener asking HasUserConsentDecision from
        // inside its handler already gets true. The answer itself is not stored here; it travels
        // only with the event.
        decided = true;
        UserConsentChanged.Invoke(hasConsent);
    }
    bool decided = false;
};

// A group whose answers the test scripts; each notification's title is "<id>#<n>" for its n-th
// call unless fixed texts are given.
class ScriptedGroup final : public Dravik::Notifications::IGameNotificationsGroup {
public:
    ScriptedGroup(std::string id, bool hasCondition,
                  std::function<bool(const app::DateTime&)> schedulable = {})
        : _id(std::move(id)), _hasCondition(hasCondition), _schedulable(std::move(schedulable)) {}

    [[nodiscard]] const std::string& Id() const override { return _id; }
    [[nodiscard]] bool HasCondition() const override { return _hasCondition; }
    [[nodiscard]] bool CanBeScheduledInRow() const override { return true; }
    [[nodiscard]] bool CanBeScheduledInOneDay() const override { return true; }
    [[nodiscard]] bool IsCanBeScheduled(const app::DateTime& time) const override {
        // The empty check comes first because calling an empty std::function throws. A group made
        // without a predicate accepts every time.
        return !_schedulable || _schedulable(time);
    }
    [[nodiscard]] std::vector<NotificationData> GetAllNotificationsData() const override { return {}; }
    [[nodiscard]] NotificationData GetNotificationData(
        const app::DateTime&, Dravik::Notifications::XorShiftRandom&) const override {
        NotificationData data;
        // Counted before the invalid check, so refused answers use up numbers too: if the first
        // call is invalid, the next title ends in "#2". The counter is mutable because this method
        // is const.
        ++_calls;
        if (invalid) {
            return data;
        }
        data.title = title.empty() ? _id + "#" + std::to_string(_calls) : title;
        data.body = body.empty() ? "body" : body;
        // The id is written as the raw data's type even when fixed texts are set, so a
        // notification can still be traced to its group when titles coincide.
        data.rawData = Dravik::Notifications::GameNotificationRawData{_id}.ToJson();
        return data;
    }

    std::string title;
    std::string body;
    // Gives notifications without title and body.
    bool invalid = false;

private:
    std::string _id;
    bool _hasCondition;
    std::function<bool(const app::DateTime&)> _schedulable;
    mutable int _calls = 0;
};

// Owns the doubles and the container that is bound to them. Tests set up the public members, call
// Start, and then read the same objects to see what the planner did.
class GameNotificationsRig {
public:
    // Uses _stepper, which must therefore stay declared above _container.
    GameNotificationsRig() : _container(std::make_unique<platform::di::Container>(&_stepper.Loop())) {
        // Adds one entry for each Save, even when the plan's text is the same as before, so the
        // list shows how often it was committed as well as what. The callback holds this, which is
        // why the rig can be neither copied nor moved.
        store.onSave = [this] {
            committedPlans.push_back(
                store.GetString(Dravik::Notifications::GameNotificationsSentDataController::StoreKey));
        };
    }
    // Disposes in the destructor's body, while every member is still alive, so saves made during
    // disposal still find the store and the list of committed plans.
    ~GameNotificationsRig() { _container->Dispose(); }
    GameNotificationsRig(const GameNotificationsRig&) = delete;
    GameNotificationsRig& operator=(const GameNotificationsRig&) = delete;

    // Binds the frame and the planner with schedule, groups (bound before the installers' ones) and
    // the run seed, and starts the container.
    Dravik::Notifications::GameNotificationsController& Start(
        Dravik::Notifications::NotificationsScheduleConfig schedule, std::vector<ScriptedGroup*> groups = {},
        std::vector<std::unique_ptr<Dravik::Notifications::BaseGameNotificationsGroupInstaller>> installers =
            {},
        std::optional<std::uint64_t> runSeed = 7) {
        using namespace Dravik::Notifications;
        platform::di::Container& c = *_container;
        c.BindInstance(_stepper.Loop());
        // FromInstance binds the rig's own object, so changes a test makes to the store or the
        // clock after Start are seen by the running planner.
        c.Bind<platform::ISettingsStore>().FromInstance(store);
        c.Bind<app::AppStateHandler>().AsSingle();
        c.Bind<Dravik::AppInfo::IDateTimeProvider>().FromInstance(clock);
        c.Bind<Dravik::AppInfo::IAppActionTracker>().FromInstance(actions);
        c.Bind<INotificationsConsentSource>().FromInstance(consent);
        c.BindInstance(localization);
        c.Bind<INotificationsWrapper>().FromInstance(wrapper);
        c.BindInstance(config);
        c.Bind<NotificationsDataProvider>()
            .FromFactory([](platform::di::Container& owner) {
                return std::make_unique<NotificationsDataProvider>(owner.Resolve<platform::ISettingsStore>());
            })
            .AsSingle();
        c.BindInterfacesAndSelfTo<NotificationsController>().AsSingle().NonLazy();
        // The groups are lent as raw pointers and bound by reference. The caller must keep them
        // alive until the rig is destroyed, which is met by declaring them before it.
        for (ScriptedGroup* group : groups) {
            c.Bind<IGameNotificationsGroup>().FromInstance(*group);
        }
        // The default run seed is the fixed value 7; passing nullopt hands the installer no seed
        // at all. Both schedule and installers are moved out here, so nothing after this line may
        // read them.
        GameNotificationsModuleInstaller(std::move(schedule), std::move(installers), runSeed).Bind(c);
        // Comes after all the bindings, so that whatever is created at start finds its
        // dependencies in place.
        c.Start();
        return c.Resolve<GameNotificationsController>();
    }

    [[nodiscard]] platform::di::Container& Container() { return *_container; }
    [[nodiscard]] platform::FrameLoop& Loop() { return _stepper.Loop(); }
    // The actions sent with id, in order.
    [[nodiscard]] std::vector<std::string> ActionsOf(std::string_view id) const {
        std::vector<std::string> found;
        for (const auto& [actionId, action] : actions.actions) {
            if (actionId == id) {
                found.push_back(action);
            }
        }
        return found;
    }

    FakeNotificationsWrapper wrapper;
    ManualDateTimeProvider clock;
    RecordingAppActions actions;
    FakeConsentSource consent;
    testing_support::SaveCountingStore store;
    // The plan's text as each Save committed it.
    std::vector<std::string> committedPlans;
    platform::Localization localization;
    Dravik::Notifications::NotificationsConfig config;

private:
    testing_support::FrameStepper _stepper;
    // Declared last and so destroyed first, before the stepper and the doubles it refers to.
    std::unique_ptr<platform::di::Container> _container;
};

// A timetable of one week: every weekday at the given times.
inline Dravik::Notifications::NotificationsScheduleConfig EveryDayAt(
    std::vector<Dravik::Notifications::NotificationTime::TimeData> times, int offsetMinutes = 0) {
    Dravik::Notifications::NotificationsScheduleConfig schedule;
    schedule.TimeOffsetInMinutes = offsetMinutes;
    // Makes one week with a single day entry that lists all seven weekdays and shares one list of
    // times. Two times, such as 8:00 and 20:00, give 14 slots over the week.
    schedule.TimeData.Weeks.push_back({{{{0, 1, 2, 3, 4, 5, 6}, std::move(times)}}});
    return schedule;
}

inline app::DateTime Local(int year, int month, int day, int hour = 0, int minute = 0) {
    // Seconds and milliseconds are zero and the kind is Local, the same as the manual clock's
    // starting value, so times built here compare directly with it.
    return app::DateTime::FromParts(year, month, day, hour, minute, 0, 0, app::DateTimeKind::Local);
}

}  // namespace notifications_testing
