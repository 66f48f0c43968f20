// The circle a mechanic acts in: a turret's range, a shield's catch zone, a speed zone. The zone is
// worked out once, when the view is made, from the object it sits on; it is not recomputed when that
// object moves or is rescaled later. The views draw the circle at the zone's radius.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace brevok::Gameplays::BattleMechanics {

struct ActiveZoneData {
    ActiveZoneData() = default;
    ActiveZoneData(float radius, glm::vec3 position)
        : Radius(radius), Position(position), Position2D(position.x, position.y) {}

    // World units.
    float Radius = 0.0f;
    glm::vec3 Position{0.0f};
    glm::vec2 Position2D{0.0f};
};

// How a view's zone is set up (content).
struct ActiveZoneSettings {
    float ZoneRadius = 1.0f;
    // The radius follows the object's world scale (divided by the size factor).
    bool NonLossyCalculationEnabled = false;
    float ZoneSizeFactor = 1.0f;
};

class ActiveZoneView {
public:
    // worldScaleX: the x scale of the object the view sits on.
    ActiveZoneView(const ActiveZoneSettings& settings, glm::vec3 worldPosition, float worldScaleX);

    [[nodiscard]] const ActiveZoneData& ZoneData() const { return _zoneData; }

private:
    ActiveZoneData _zoneData;
};

}  // namespace brevok::Gameplays::BattleMechanics
