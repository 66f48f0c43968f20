/*
 * Builds quest collections from plain values and runs them in a container whose time is moved by
 * hand. Start binds the clock, the configs and the library with the two test behaviours, then
 * starts the container; the accessors resolve from that container, so they are for use after
 * Start. Activation fills LoginBehaviour's list of requirements, Login counts through that list,
 * and deactivation empties it again.
 */
#include "quests/library/support/QuestsLibraryRig.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/time/DateTimeExtensions.h"
#include "quests/library/config/QuestsConfigsAssetInstaller.h"
#include "quests/library/model/QuestsContainer.h"
#include "quests/library/systems/BaseQuestModuleInstaller.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/library/systems/QuestsAssetInstaller.h"
#include "quests/library/timer/DailyQuestTimerConfig.h"
#include "quests/library/timer/QuestResetTimerService.h"
#include "quests/library/timer/WeeklyQuestTimerConfig.h"

namespace quests_tests {

using namespace Dravik::Quests;

namespace {

class TestBehavioursInstaller final : public BaseQuestModuleInstaller {
public:
    void InstallBindings(platform::di::Container& container) override {
        // Bound as a single instance under both its class and its interface, so the object a test
        // calls is the one the library activates requirements on.
        container.BindInterfacesAndSelfTo<KillBehaviour>().AsSingle().NonLazy();
        container.BindInterfacesAndSelfTo<LoginBehaviour>().AsSingle().NonLazy();
    }
};

}  // namespace

void ManualLocalClock::AdvanceSeconds(std::int64_t seconds) {
    app::DateTime later;
    // On overflow the assertion leaves the method before the assignment, so the clock keeps its
    // old time. A fatal assertion needs a void method, which is why nothing is returned.
    ASSERT_TRUE(now.TryAddTicks(seconds * app::DateTime::TicksPerSecond, later));
    now = later;
}

app::DateTime Local(int year, int month, int day, int hour, int minute, int second) {
    return app::DateTime::FromParts(year, month, day, hour, minute, second, 0, app::DateTimeKind::Local);
}

// Goes through the app's own serializer, so expected texts follow the stored format.
std::string Saved(const app::DateTime& time) {
    return app::DateTimeExtensions::ToSerializableString(time);
}

void LoginBehaviour::Login() {
    // Works on a copy, because counting a daily requirement deactivates it, and that erases its
    // entry from _active during the loop.
    const auto active = _active;
    for (auto [data, requirement] : active) {
        TryIncreaseRepeatCount([](const LoginData&) { return true; }, *data, *requirement);
    }
}

bool LoginBehaviour::IsActive(const QuestRequirementWrapper& requirement) const {
    // Compares addresses, so two requirements with equal data and targets stay distinct.
    return std::any_of(_active.begin(), _active.end(),
                       [&](const auto& entry) { return entry.second == &requirement; });
}

void LoginBehaviour::ActivateInternal(LoginData& data, QuestRequirementWrapper& requirement) {
    // The list holds plain pointers and owns nothing, so data and requirement must live until they
    // are deactivated. Nothing here filters duplicates.
    _active.emplace_back(&data, &requirement);
}

void LoginBehaviour::DeactivateInternal(LoginData&, QuestRequirementWrapper& requirement) {
    // Removes all entries of the requirement, and does nothing when there is none.
    std::erase_if(_active, [&](const auto& entry) { return entry.second == &requirement; });
}

QuestConfig Quest(const std::string& id, QuestConfig::Requirements requirements, int trophyRewardAmount) {
    return QuestConfig(id, true, 0, trophyRewardAmount, {}, std::move(requirements), {}, {},
                       {"Quests/" + id});
}

QuestsCollectionConfig DailyCollection(const std::string& id, std::vector<QuestConfig> quests,
                                       const std::string& triggerTime) {
    return QuestsCollectionConfig(id, std::make_shared<Timer::DailyQuestTimerConfig>(triggerTime),
                                  QuestAvailableLevelConfig(1), std::move(quests));
}

// The day is cast to the enum without a range check, so pass a value that DayOfWeek defines.
QuestsCollectionConfig WeeklyCollection(const std::string& id, std::vector<QuestConfig> quests,
                                        int triggerDay, const std::string& triggerTime) {
    return QuestsCollectionConfig(id,
                                  std::make_shared<Timer::WeeklyQuestTimerConfig>(
                                      static_cast<Timer::DayOfWeek>(triggerDay), triggerTime),
                                  QuestAvailableLevelConfig(1), std::move(quests));
}

QuestsLibraryRig::QuestsLibraryRig(std::vector<QuestsCollectionConfig> collections)
    : _collections(std::move(collections)) {}

void QuestsLibraryRig::Start() {
    platform::di::Container& container = _test.Container();
    // The container gets the rig's own clock, so a later change of its time is what the library
    // reads next. The rig declares the clock before the container, which keeps it alive longer.
    container.BindInstance<Dravik::AppInfo::IDateTimeProvider>(_clock);
    QuestsConfigsAssetInstaller(QuestsCollectionConfigs(_collections)).InstallBindings(container);
    QuestsAssetInstaller({std::make_shared<TestBehavioursInstaller>()}).InstallBindings(container);
    _test.Start();
}

QuestSystemsController& QuestsLibraryRig::Systems() {
    return _test.Container().Resolve<QuestSystemsController>();
}

QuestsContainer& QuestsLibraryRig::Quests() {
    return _test.Container().Resolve<QuestsContainer>();
}

Timer::QuestResetTimerService& QuestsLibraryRig::Timers() {
    return _test.Container().Resolve<Timer::QuestResetTimerService>();
}

KillBehaviour& QuestsLibraryRig::Kills() {
    return _test.Container().Resolve<KillBehaviour>();
}

LoginBehaviour& QuestsLibraryRig::Logins() {
    return _test.Container().Resolve<LoginBehaviour>();
}

QuestWrapper& QuestsLibraryRig::QuestById(const std::string& collectionId, const std::string& id) {
    for (QuestWrapper* quest : Quests().GetAllByType(collectionId)) {
        if (quest->Id() == id) {
            return *quest;
        }
    }
    // The failure is not fatal and a reference must be returned, so the first quest stands in and
    // the test runs on as failed. This needs a rig with at least one quest.
    ADD_FAILURE() << "no quest " << id << " in " << collectionId;
    return *Quests().AllQuestWrappers().front();
}

}  // namespace quests_tests
