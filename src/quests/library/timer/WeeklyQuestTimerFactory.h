// Makes a WeeklyQuestTimerStrategy for every WeeklyQuestTimerConfig.
#pragma once

#include "platform/di/Inject.h"
#include "quests/library/timer/IQuestTimerFactory.h"

namespace platform {
// A forward declaration is enough because this header only binds references to the type.
class ISettingsStore;
}
namespace Dravik::AppInfo {
class IDateTimeProvider;
}

namespace Dravik::Quests::Timer {

// Holds no state per timer: CreateTimerStrategy makes a new strategy on each successful call, and
// CanCreateTimer lets a caller test a config beforehand without creating anything.
class WeeklyQuestTimerFactory final : public IQuestTimerFactory {
public:
    using Inject = platform::di::Inject<platform::ISettingsStore&, AppInfo::IDateTimeProvider&>;
    using Interfaces = platform::di::Interfaces<IQuestTimerFactory>;

    WeeklyQuestTimerFactory(platform::ISettingsStore& store, AppInfo::IDateTimeProvider& clock)
        : _store(store), _clock(clock) {}

    [[nodiscard]] std::unique_ptr<IQuestTimerStrategy> CreateTimerStrategy(
        const std::shared_ptr<const BaseQuestTimerConfig>& config) override;
    [[nodiscard]] bool CanCreateTimer(const BaseQuestTimerConfig* config) const override;

private:
    // Borrowed, like the clock, and handed to each strategy created, so both must outlive the
    // factory.
    platform::ISettingsStore& _store;
    AppInfo::IDateTimeProvider& _clock;
};

}  // namespace Dravik::Quests::Timer
