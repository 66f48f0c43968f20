// The campaign's level system as the battle stats see it: a new level makes every stat re-read its
// meta value. Bound by the level-system issue; faked in tests.
#pragma once

#include "platform/core/Event.h"

namespace brevok::Gameplays {

class ILevelSystem {
public:
    virtual ~ILevelSystem() = default;
    // The campaign's current level was resolved for a level number, before its template loads.
    platform::Event<> LevelChanged;
};

}  // namespace brevok::Gameplays
