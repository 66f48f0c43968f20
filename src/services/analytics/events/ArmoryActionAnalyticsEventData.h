// An armory action on a skin: upgrades and card use.
#pragma once

#include <string>
#include <string_view>

#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace Dravik::Analytics {

class ArmoryActionAnalyticsEventData final : public BaseAnalyticsEventData {
public:
    // The armory is the skin: its id, and as name the lower-case name of its skin type ("Fighter",
    // "Building", "Color", "Style" or "Leader" becomes "fighter" ...).
    ArmoryActionAnalyticsEventData(std::string action, std::string_view skinId, std::string_view skinTypeName,
                                   int armoryLevel, int cardsUsed);

    // Writes "action", "armory_name", "armory_id", "armory_level" and "cards_used".
    void GetData(AnalyticsParameters& data) const override;

private:
    std::string _action;
    std::string _armoryName;
    std::string _armoryId;
    int _armoryLevel = 0;
    int _cardsUsed = 0;
};

}  // namespace Dravik::Analytics
