// Makes a strategy of one kind for every timer config of its kind: DailyQuestTimerFactory and
// WeeklyQuestTimerFactory.
#pragma once

#include <memory>

#include "platform/di/Inject.h"
#include "quests/library/timer/DailyQuestTimerConfig.h"
#include "quests/library/timer/DailyQuestTimerStrategy.h"
#include "quests/library/timer/IQuestTimerFactory.h"
#include "quests/library/timer/WeeklyQuestTimerConfig.h"
#include "quests/library/timer/WeeklyQuestTimerStrategy.h"

namespace platform {
class ISettingsStore;
}
namespace Dravik::AppInfo {
class IDateTimeProvider;
}

namespace Dravik::Quests::Timer {

// Serves any TConfig derived from BaseQuestTimerConfig, paired with a TStrategy that derives from
// IQuestTimerStrategy and is constructible from a shared pointer to const TConfig, the store and
// the clock.
template <typename TConfig, typename TStrategy>
class QuestTimerFactory final : public IQuestTimerFactory {
public:
    using Inject = platform::di::Inject<platform::ISettingsStore&, AppInfo::IDateTimeProvider&>;
    using Interfaces = platform::di::Interfaces<IQuestTimerFactory>;

    QuestTimerFactory(platform::ISettingsStore& store, AppInfo::IDateTimeProvider& clock)
        : _store(store), _clock(clock) {}

    [[nodiscard]] std::unique_ptr<IQuestTimerStrategy> CreateTimerStrategy(
        const std::shared_ptr<const BaseQuestTimerConfig>& config) override {
        // Shares ownership with config, so the strategy can keep its config alive after the caller
        // lets go of it. A null config or one of another type ends in the null return below.
        auto typed = std::dynamic_pointer_cast<const TConfig>(config);
        if (typed == nullptr) {
            return nullptr;
        }
        return std::make_unique<TStrategy>(std::move(typed), _store, _clock);
    }

    // Uses the same type test as CreateTimerStrategy, so a config accepted here does not come back
    // as a null timer there.
    [[nodiscard]] bool CanCreateTimer(const BaseQuestTimerConfig* config) const override {
        return dynamic_cast<const TConfig*>(config) != nullptr;
    }

private:
    // Not owned: the store and clock are passed on to each strategy and must outlive this factory.
    platform::ISettingsStore& _store;
    AppInfo::IDateTimeProvider& _clock;
};

using DailyQuestTimerFactory = QuestTimerFactory<DailyQuestTimerConfig, DailyQuestTimerStrategy>;
using WeeklyQuestTimerFactory = QuestTimerFactory<WeeklyQuestTimerConfig, WeeklyQuestTimerStrategy>;

}  // namespace Dravik::Quests::Timer
