// The campaign level number as other features (quests) ask for it.
#pragma once

#include "platform/core/Event.h"

namespace brevok::Gameplays {

class ILevelProvider {
public:
    virtual ~ILevelProvider() = default;
    [[nodiscard]] virtual int AbsoluteLevelNum() const = 0;
    // Raised with the new number on every set, also when it did not change.
    platform::Event<int> LevelNumChanged;
};

}  // namespace brevok::Gameplays
