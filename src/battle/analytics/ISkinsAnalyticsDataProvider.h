// The player's current skins with their upgrade levels, for the "level_skins" block. The skins
// subsystem implements it; a game without skins binds none.
#pragma once

namespace brevok::Gameplays::Analytics {

class LevelSkinsAnalyticsEventData;

class ISkinsAnalyticsDataProvider {
public:
    virtual ~ISkinsAnalyticsDataProvider() = default;
    // The current building, fighter and leader skins; false when there is nothing to report.
    virtual bool TryGetData(LevelSkinsAnalyticsEventData& data) = 0;
};

}  // namespace brevok::Gameplays::Analytics
