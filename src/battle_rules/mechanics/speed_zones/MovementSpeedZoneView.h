// Placeholder until the mechanic's view lands.
#pragma once

#include <glm/vec2.hpp>

#include "battle_rules/mechanics/common/ActiveZoneView.h"
#include "battle_rules/mechanics/common/MechanicConfigs.h"
#include "battle_rules/mechanics/common/MechanicView.h"

namespace brevok::Gameplays::BattleMechanics {

class MovementSpeedZoneView final : public MechanicView {
public:
    // config carries the zone's own percentage; radius is the template's.
    MovementSpeedZoneView(MovementSpeedZoneConfig config, MechanicViewContext& context, glm::vec2 position,
                          float radius);
    void Draw(const MechanicsCanvas& canvas) const override;

    [[nodiscard]] const MovementSpeedZoneConfig& ZoneConfig() const { return _config; }
    [[nodiscard]] const ActiveZoneData& ZoneData() const { return _zoneView.ZoneData(); }

private:
    MovementSpeedZoneConfig _config;
    ActiveZoneView _zoneView;
};

}  // namespace brevok::Gameplays::BattleMechanics
