// The PvP level system as the battle stats see it. Not built yet (its mode is not offered);
// faked in tests.
#pragma once

#include "platform/core/Event.h"

namespace brevok::Gameplays {

class IPvpLevelsSystem {
public:
    virtual ~IPvpLevelsSystem() = default;
    // The PvP level was chosen.
    platform::Event<> LevelChanged;
};

}  // namespace brevok::Gameplays
