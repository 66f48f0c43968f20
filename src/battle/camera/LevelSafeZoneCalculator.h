// Where the battle camera stands and how much it shows: for a level preview, the authored settings
// (scaled to the screen when asked); for a stage, the settings widened and shifted so that every
// building of the stage lies inside the safe zone the battle interface leaves free. Pure
// calculation over the scaler's camera aspect. Main thread only.
#pragma once

#include <span>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "battle/camera/LevelSafeZoneConfig.h"
#include "battle/levels/CameraSettings.h"

namespace brevok::Gameplays {

class Building;
class Camera2DScaler;

// A camera position and orthographic size.
struct CameraPlacement {
    glm::vec3 Position{0.0f, 0.0f, -10.0f};
    float Size = 5.0f;
};

// What the fit reads of a building: its centre, its start world scale (its radius) and its local
// x scale.
struct BuildingFootprint {
    glm::vec2 Position{0.0f};
    float LossyScale = 1.0f;
    float LocalScale = 1.0f;
};

class LevelSafeZoneCalculator final {
public:
    // A building's radius in world units at scale 1.
    static constexpr float BUILDING_RADIUS = 1.0f;

    explicit LevelSafeZoneCalculator(Camera2DScaler& scaler) : _camera2DScaler(scaler) {}

    // The settings' position and size, scaled to the screen when isRelativeScale or the settings
    // ask for it.
    [[nodiscard]] CameraPlacement CalculateCameraPositionAndSize(const CameraSettings& settings,
                                                                 bool isRelativeScale) const;
    // Fits the buildings into the safe zone; an empty list logs a warning and fits the point (0, 0).
    [[nodiscard]] CameraPlacement CalculateCameraPositionAndSize(float aspect, const CameraSettings& settings,
                                                                 bool isRelativeScale,
                                                                 std::span<const BuildingFootprint> buildings,
                                                                 const LevelSafeZoneConfig& safeZone) const;
    // The same over live buildings (null entries are skipped).
    [[nodiscard]] CameraPlacement CalculateCameraPositionAndSize(float aspect, const CameraSettings& settings,
                                                                 bool isRelativeScale,
                                                                 std::span<Building* const> buildings,
                                                                 const LevelSafeZoneConfig& safeZone) const;

private:
    [[nodiscard]] float RelativeSize(const CameraSettings& settings) const;

    Camera2DScaler& _camera2DScaler;
};

}  // namespace brevok::Gameplays
