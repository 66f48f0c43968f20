/*
 * Takes its own copies of an armory action's details at construction and writes them out on
 * request, so the views passed in need to last only for the constructor call.
 */
#include "services/analytics/events/ArmoryActionAnalyticsEventData.h"

namespace Dravik::Analytics {

ArmoryActionAnalyticsEventData::ArmoryActionAnalyticsEventData(std::string action, std::string_view skinId,
                                                               std::string_view skinTypeName, int armoryLevel,
                                                               int cardsUsed)
    : _action(std::move(action)),
      _armoryName(ToLowerInvariant(skinTypeName)),
      _armoryId(skinId),
      _armoryLevel(armoryLevel),
      _cardsUsed(cardsUsed) {}

void ArmoryActionAnalyticsEventData::GetData(AnalyticsParameters& data) const {
    data.Set("action", _action);
    // Already lower case from the constructor, while the id below keeps the case it came with.
    data.Set("armory_name", _armoryName);
    data.Set("armory_id", _armoryId);
    data.Set("armory_level", _armoryLevel);
    data.Set("cards_used", _cardsUsed);
}

}  // namespace Dravik::Analytics
