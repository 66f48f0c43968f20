// The circle a mechanic acts in: a turret's range, a shield's catch zone, a speed zone. The zone is
// worked out once, when the view is made, from the object it sits on; it is not recomputed when that
// object moves or is rescaled later.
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
    // worldScaleX and localScaleX are the x scales of the object the view sits on.
    ActiveZoneView(const ActiveZoneSettings& settings, glm::vec3 worldPosition, float worldScaleX,
                   float localScaleX);

    [[nodiscard]] const ActiveZoneData& ZoneData() const { return _zoneData; }
    // The circle visual's local scale (s, s, 1) under the object.
    [[nodiscard]] float ZoneVisualScale() const { return _zoneVisualScale; }
    // The circle visual's radius in world units.
    [[nodiscard]] float ZoneVisualWorldRadius() const { return _zoneVisualScale * _worldScaleX; }

private:
    ActiveZoneData _zoneData;
    float _zoneVisualScale = 1.0f;
    float _worldScaleX = 1.0f;
};

}  // namespace brevok::Gameplays::BattleMechanics
