// Makes the timers of one kind of timer config.
#pragma once

#include <memory>

#include "quests/library/timer/BaseQuestTimerConfig.h"
#include "quests/library/timer/IQuestTimerStrategy.h"

namespace Dravik::Quests::Timer {

class IQuestTimerFactory {
public:
    virtual ~IQuestTimerFactory() = default;
    // A new timer for config; null for a config this factory does not accept.
    [[nodiscard]] virtual std::unique_ptr<IQuestTimerStrategy> CreateTimerStrategy(
        const std::shared_ptr<const BaseQuestTimerConfig>& config) = 0;
    // True for a non-null config of this factory's kind.
    [[nodiscard]] virtual bool CanCreateTimer(const BaseQuestTimerConfig* config) const = 0;
};

}  // namespace Dravik::Quests::Timer
