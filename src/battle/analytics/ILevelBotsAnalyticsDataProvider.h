// The opponent bot of the battle being prepared, for the "level_bots" block. The bots subsystem
// implements it; a game without bots binds none.
#pragma once

namespace brevok::Gameplays::Analytics {

class LevelBotsAnalyticsEventData;

class ILevelBotsAnalyticsDataProvider {
public:
    virtual ~ILevelBotsAnalyticsDataProvider() = default;
    // The first bot by owner; false, data untouched, when the battle has no bot.
    virtual bool TryGetData(LevelBotsAnalyticsEventData& data) = 0;
};

}  // namespace brevok::Gameplays::Analytics
