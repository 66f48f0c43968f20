// The campaign's level system as the battle's services see it: the level and stage resolved now and
// the moment a new one is resolved (before its template loads); a new level makes every stat re-read
// its meta value. Bound by LevelSystem; faked in tests. Main thread.
#pragma once

#include "platform/core/Event.h"

namespace brevok::Gameplays {

class LevelConfig;
class LevelStageConfig;

class ILevelSystem {
public:
    virtual ~ILevelSystem() = default;

    // The level of the resolved stage; null before the first load.
    [[nodiscard]] virtual const Gameplays::LevelConfig* LevelConfig() const = 0;
    [[nodiscard]] virtual int StageIndex() const = 0;
    [[nodiscard]] virtual const Gameplays::LevelStageConfig& LevelStageConfig() const = 0;

    // The campaign's current level was resolved for a level number, before its template loads.
    platform::Event<const Gameplays::LevelConfig&> LevelChanged;
};

}  // namespace brevok::Gameplays
