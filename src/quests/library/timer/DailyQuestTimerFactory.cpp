/*
 * Builds a daily timer from a config whose runtime type is DailyQuestTimerConfig, handing it the
 * factory's store and clock. Both methods decide by dynamic cast, so a config passes both or
 * neither.
 */
#include "quests/library/timer/DailyQuestTimerFactory.h"

#include "quests/library/timer/DailyQuestTimerConfig.h"
#include "quests/library/timer/DailyQuestTimerStrategy.h"

namespace Dravik::Quests::Timer {

std::unique_ptr<IQuestTimerStrategy> DailyQuestTimerFactory::CreateTimerStrategy(
    const std::shared_ptr<const BaseQuestTimerConfig>& config) {
    // The cast result shares ownership with config; it is null for a null or differently typed
    // config.
    auto daily = std::dynamic_pointer_cast<const DailyQuestTimerConfig>(config);
    if (daily == nullptr) {
        return nullptr;
    }
    return std::make_unique<DailyQuestTimerStrategy>(std::move(daily), _store, _clock);
}

bool DailyQuestTimerFactory::CanCreateTimer(const BaseQuestTimerConfig* config) const {
    return dynamic_cast<const DailyQuestTimerConfig*>(config) != nullptr;
}

}  // namespace Dravik::Quests::Timer
