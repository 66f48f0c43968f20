#include "battle_rules/mechanics/common/ActiveZoneView.h"

namespace brevok::Gameplays::BattleMechanics {

ActiveZoneView::ActiveZoneView(const ActiveZoneSettings& settings, glm::vec3 worldPosition, float worldScaleX,
                               float localScaleX)
    : _worldScaleX(worldScaleX) {
    const float radius = settings.NonLossyCalculationEnabled
                             ? settings.ZoneRadius * worldScaleX / settings.ZoneSizeFactor
                             : settings.ZoneRadius;
    _zoneData = ActiveZoneData(radius, worldPosition);
    const float divisor = settings.NonLossyCalculationEnabled ? localScaleX : worldScaleX;
    _zoneVisualScale = divisor != 0.0f ? settings.ZoneRadius * settings.ZoneSizeFactor / divisor : 0.0f;
}

}  // namespace brevok::Gameplays::BattleMechanics
