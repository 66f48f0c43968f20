#include "battle_rules/mechanics/speed_zones/MovementSpeedZoneView.h"

namespace brevok::Gameplays::BattleMechanics {
namespace {

ActiveZoneSettings WithRadius(ActiveZoneSettings settings, float radius) {
    settings.ZoneRadius = radius;
    return settings;
}

}  // namespace

MovementSpeedZoneView::MovementSpeedZoneView(MovementSpeedZoneConfig config, MechanicViewContext&,
                                             glm::vec2 position, float radius)
    : _config(std::move(config)),
      _zoneView(WithRadius(_config.Zone, radius), {position.x, position.y, 0.0f}, 1.0f, 1.0f) {}

void MovementSpeedZoneView::Draw(const MechanicsCanvas&) const {}

}  // namespace brevok::Gameplays::BattleMechanics
