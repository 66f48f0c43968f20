// The zones that slow fighters down: those whose percentage is below 1. The split is against 1, so a
// zone between 0 and 1 percent counts here although it speeds fighters up a little, and a zone of
// exactly 1 percent belongs to neither kind.
#pragma once

#include "battle_rules/mechanics/speed_zones/BaseMovementSpeedZonesService.h"

namespace brevok::Gameplays::BattleMechanics {

class SlowDownZonesService final : public BaseMovementSpeedZonesService {
public:
    using BaseMovementSpeedZonesService::BaseMovementSpeedZonesService;

    [[nodiscard]] EBattleMechanicType MechanicType() const override { return EBattleMechanicType::SPEED_DOWN_ZONE; }
    [[nodiscard]] bool IsCurrentMechanicZone(const MovementSpeedZoneView& view) const override;
};

}  // namespace brevok::Gameplays::BattleMechanics
