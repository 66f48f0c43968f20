/*
 * Accepts zones whose percentage is over 1: 20 passes, 1 and -30 do not.
 */
#include "battle_rules/mechanics/speed_zones/SpeedUpZonesService.h"

#include "battle_rules/mechanics/speed_zones/MovementSpeedZoneView.h"

namespace brevok::Gameplays::BattleMechanics {

bool SpeedUpZonesService::IsCurrentMechanicZone(const MovementSpeedZoneView& view) const {
    return view.ZoneConfig().ImpactPercentage > 1.0f;
}

}  // namespace brevok::Gameplays::BattleMechanics
