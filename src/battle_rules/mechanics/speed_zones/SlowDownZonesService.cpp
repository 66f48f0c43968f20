/*
 * Accepts zones whose percentage is under 1: -30 and 0 pass, 1 and 20 do not.
 */
#include "battle_rules/mechanics/speed_zones/SlowDownZonesService.h"

#include "battle_rules/mechanics/speed_zones/MovementSpeedZoneView.h"

namespace brevok::Gameplays::BattleMechanics {

bool SlowDownZonesService::IsCurrentMechanicZone(const MovementSpeedZoneView& view) const {
    return view.ZoneConfig().ImpactPercentage < 1.0f;
}

}  // namespace brevok::Gameplays::BattleMechanics
