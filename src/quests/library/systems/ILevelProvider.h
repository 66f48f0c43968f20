// The absolute campaign level, from which the game decides when a collection opens.
#pragma once

#include "platform/core/Event.h"

namespace Dravik::Quests::QuestSystemActivator {

class ILevelProvider {
public:
    virtual ~ILevelProvider() = default;
    [[nodiscard]] virtual int AbsoluteLevelNum() const = 0;
    // The new level number, each time it is set.
    platform::Event<int> LevelNumChanged;
};

}  // namespace Dravik::Quests::QuestSystemActivator
