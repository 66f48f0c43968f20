// The zones that speed fighters up: those whose percentage is above 1 (a zone of exactly 1 percent
// belongs to neither kind).
#pragma once

#include "battle_rules/mechanics/speed_zones/BaseMovementSpeedZonesService.h"

namespace brevok::Gameplays::BattleMechanics {

class SpeedUpZonesService final : public BaseMovementSpeedZonesService {
public:
    using BaseMovementSpeedZonesService::BaseMovementSpeedZonesService;

    [[nodiscard]] EBattleMechanicType MechanicType() const override { return EBattleMechanicType::SPEED_UP_ZONE; }
    [[nodiscard]] bool IsCurrentMechanicZone(const MovementSpeedZoneView& view) const override;
};

}  // namespace brevok::Gameplays::BattleMechanics
