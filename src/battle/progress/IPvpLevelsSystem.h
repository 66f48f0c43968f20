// The PvP level system as the battle sees it: it announces the PvP level chosen for the next match.
// The level controller loads that level in mode PVP; the stats refresh on it. Bound by the PvP
// feature; faked in tests.
#pragma once

#include "platform/core/Event.h"

namespace brevok::Gameplays {

class LevelConfig;

class IPvpLevelsSystem {
public:
    virtual ~IPvpLevelsSystem() = default;
    // The PvP level was chosen; the config lives as long as the PvP levels' catalogue.
    platform::Event<const LevelConfig&> LevelChanged;
};

}  // namespace brevok::Gameplays
