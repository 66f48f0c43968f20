// The quest library in a test container with a manual local clock, small requirement kinds and the
// behaviours that count them: "kill" (plain, counted by Kill at once or by KillInFrame at the frame's
// end), "login" (daily, counted by Login while active). Build the collections, pre-fill the store if
// a test needs saved state, then Start.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/info/IDateTimeProvider.h"
#include "app/time/DateTime.h"
#include "quests/library/config/QuestsCollectionConfig.h"
#include "quests/library/model/QuestsDataSaver.h"
#include "quests/library/requirements/BaseDailyRequirementBehaviour.h"
#include "quests/library/requirements/BaseRequirementBehaviour.h"
#include "support/TestContainer.h"

namespace Dravik::Quests {
class QuestSystemsController;
class QuestsContainer;
class QuestWrapper;
namespace Timer {
class QuestResetTimerService;
}
}  // namespace Dravik::Quests

namespace quests_tests {

class ManualLocalClock final : public Dravik::AppInfo::IDateTimeProvider {
public:
    [[nodiscard]] app::DateTime Now() const override { return now; }
    void Set(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        now = app::DateTime::FromParts(year, month, day, hour, minute, second, 0, app::DateTimeKind::Local);
    }
    void AdvanceSeconds(std::int64_t seconds);

    app::DateTime now = app::DateTime::FromParts(2026, 3, 5, 10, 0, 0, 0, app::DateTimeKind::Local);
};

[[nodiscard]] app::DateTime Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
// The saved text of a local time.
[[nodiscard]] std::string Saved(const app::DateTime& time);

// Kills of enemies; the key names the kind.
class KillData final : public Dravik::Quests::BaseRequirementData {
public:
    explicit KillData(int target) : BaseRequirementData(target) {}
    [[nodiscard]] std::string GetSerializationKey() const override { return "kill"; }
    [[nodiscard]] std::shared_ptr<BaseRequirementData> Clone() const override {
        return std::make_shared<KillData>(*this);
    }
};

// Logging in, counted at most once a day.
class LoginData final : public Dravik::Quests::BaseRequirementData {
public:
    explicit LoginData(int target) : BaseRequirementData(target) {}
    [[nodiscard]] std::string GetSerializationKey() const override { return "login"; }
    [[nodiscard]] std::shared_ptr<BaseRequirementData> Clone() const override {
        return std::make_shared<LoginData>(*this);
    }
};

// A kind no behaviour counts.
class UnhandledData final : public Dravik::Quests::BaseRequirementData {
public:
    explicit UnhandledData(int target) : BaseRequirementData(target) {}
    [[nodiscard]] std::string GetSerializationKey() const override { return "unhandled"; }
    [[nodiscard]] std::shared_ptr<BaseRequirementData> Clone() const override {
        return std::make_shared<UnhandledData>(*this);
    }
};

class KillBehaviour final : public Dravik::Quests::BaseRequirementBehaviour<KillData> {
public:
    using Interfaces = platform::di::Interfaces<Dravik::Quests::IRequirementBehaviour>;
    void Kill() {
        TryIncreaseAllRepeatCount([](const KillData&) { return true; });
    }
    // A kill in a battle frame: held until the frame's end.
    void KillInFrame() { TryIncreaseAllRepeatCountAtFrameEnd(); }
};

class LoginBehaviour final : public Dravik::Quests::BaseDailyRequirementBehaviour<LoginData> {
public:
    using Inject = platform::di::Inject<platform::ISettingsStore&, Dravik::Quests::QuestsDataSaver&,
                                        Dravik::AppInfo::IDateTimeProvider&>;
    using Interfaces = platform::di::Interfaces<Dravik::Quests::IRequirementBehaviour>;
    LoginBehaviour(platform::ISettingsStore& store, Dravik::Quests::QuestsDataSaver& saver,
                   Dravik::AppInfo::IDateTimeProvider& clock)
        : BaseDailyRequirementBehaviour(store, saver, clock) {}

    // Counts every active login requirement.
    void Login();
    [[nodiscard]] bool IsActive(const Dravik::Quests::QuestRequirementWrapper& requirement) const;

protected:
    void ActivateInternal(LoginData& data, Dravik::Quests::QuestRequirementWrapper& requirement) override;
    void DeactivateInternal(LoginData& data, Dravik::Quests::QuestRequirementWrapper& requirement) override;

private:
    std::vector<std::pair<LoginData*, Dravik::Quests::QuestRequirementWrapper*>> _active;
};

// A quest config with the given requirements (no targets, no GO actions).
[[nodiscard]] Dravik::Quests::QuestConfig Quest(const std::string& id,
                                                Dravik::Quests::QuestConfig::Requirements requirements,
                                                int trophyRewardAmount = 10);
[[nodiscard]] Dravik::Quests::QuestsCollectionConfig DailyCollection(
    const std::string& id, std::vector<Dravik::Quests::QuestConfig> quests,
    const std::string& triggerTime = "04:00:00");
[[nodiscard]] Dravik::Quests::QuestsCollectionConfig WeeklyCollection(
    const std::string& id, std::vector<Dravik::Quests::QuestConfig> quests, int triggerDay,
    const std::string& triggerTime = "04:00:00");

class QuestsLibraryRig {
public:
    explicit QuestsLibraryRig(std::vector<Dravik::Quests::QuestsCollectionConfig> collections);

    // Binds the library and starts the container.
    void Start();
    // One frame: ticks (timers, daily behaviours), then the frame's commit.
    void Frame(int count = 1) { _test.Step(count); }

    [[nodiscard]] platform::InMemorySettingsStore& Store() { return _test.Store(); }
    [[nodiscard]] testing_support::FrameStepper& Stepper() { return _test.Stepper(); }
    [[nodiscard]] platform::di::Container& Container() { return _test.Container(); }
    [[nodiscard]] ManualLocalClock& Clock() { return _clock; }
    [[nodiscard]] Dravik::Quests::QuestSystemsController& Systems();
    [[nodiscard]] Dravik::Quests::QuestsContainer& Quests();
    [[nodiscard]] Dravik::Quests::Timer::QuestResetTimerService& Timers();
    [[nodiscard]] KillBehaviour& Kills();
    [[nodiscard]] LoginBehaviour& Logins();
    // The collection's quest with that id; fails the test when there is none.
    [[nodiscard]] Dravik::Quests::QuestWrapper& QuestById(const std::string& collectionId,
                                                          const std::string& id);

private:
    ManualLocalClock _clock;
    testing_support::TestContainer _test;
    std::vector<Dravik::Quests::QuestsCollectionConfig> _collections;
};

}  // namespace quests_tests
