/*
 * Creates weekly timers from configs whose runtime type is WeeklyQuestTimerConfig, passing along
 * the factory's store and clock. Acceptance and creation rest on the same dynamic cast.
 */
#include "quests/library/timer/WeeklyQuestTimerFactory.h"

#include "quests/library/timer/WeeklyQuestTimerConfig.h"
#include "quests/library/timer/WeeklyQuestTimerStrategy.h"

namespace Dravik::Quests::Timer {

std::unique_ptr<IQuestTimerStrategy> WeeklyQuestTimerFactory::CreateTimerStrategy(
    const std::shared_ptr<const BaseQuestTimerConfig>& config) {
    // Null for a null config as well as for another type, so both end in a null timer.
    auto weekly = std::dynamic_pointer_cast<const WeeklyQuestTimerConfig>(config);
    if (weekly == nullptr) {
        return nullptr;
    }
    return std::make_unique<WeeklyQuestTimerStrategy>(std::move(weekly), _store, _clock);
}

bool WeeklyQuestTimerFactory::CanCreateTimer(const BaseQuestTimerConfig* config) const {
    return dynamic_cast<const WeeklyQuestTimerConfig*>(config) != nullptr;
}

}  // namespace Dravik::Quests::Timer
