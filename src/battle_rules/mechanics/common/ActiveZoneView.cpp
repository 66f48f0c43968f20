/*
 * Works out a zone once, from settings and the owner's position.
 */
#include "battle_rules/mechanics/common/ActiveZoneView.h"

namespace brevok::Gameplays::BattleMechanics {

ActiveZoneView::ActiveZoneView(const ActiveZoneSettings& settings, glm::vec3 worldPosition, float worldScaleX) {
    // ZoneRadius 3, scale 2 and size factor 4 give 3 * 2 / 4 = 1.5.
    const float radius = settings.NonLossyCalculationEnabled
                             ? settings.ZoneRadius * worldScaleX / settings.ZoneSizeFactor
                             : settings.ZoneRadius;
    _zoneData = ActiveZoneData(radius, worldPosition);
}

}  // namespace brevok::Gameplays::BattleMechanics
