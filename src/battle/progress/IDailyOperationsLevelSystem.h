// The daily-operations level system as the battle sees it: it announces the level of a mission about
// to be played, with the stage to play and the most bots the mission brings. The level controller
// loads that level in mode DAILY_OPERATIONS. Bound by the daily operations; faked in tests.
#pragma once

#include "platform/core/Event.h"

namespace brevok::Gameplays {

class LevelConfig;

class IDailyOperationsLevelSystem {
public:
    virtual ~IDailyOperationsLevelSystem() = default;
    // The 0-based stage of the announced level; valid from the announcement on.
    [[nodiscard]] virtual int StageIndex() const = 0;
    // The most bots the announced mission brings.
    [[nodiscard]] virtual int MaxBotsCount() const = 0;
    // A mission's level was chosen; the config lives as long as the campaign's levels container.
    platform::Event<const LevelConfig&> LevelChanged;
};

}  // namespace brevok::Gameplays
