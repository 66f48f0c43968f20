// The reset timer of a collection, as config: the derived type says which factory makes its timer.
#pragma once

namespace Dravik::Quests::Timer {

class BaseQuestTimerConfig {
public:
    virtual ~BaseQuestTimerConfig() = default;

protected:
    BaseQuestTimerConfig() = default;
    BaseQuestTimerConfig(const BaseQuestTimerConfig&) = default;
    BaseQuestTimerConfig& operator=(const BaseQuestTimerConfig&) = default;
};

}  // namespace Dravik::Quests::Timer
