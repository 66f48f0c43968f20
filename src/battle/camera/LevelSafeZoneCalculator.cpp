/*
 * Computes camera position and orthographic size, either from a level's settings alone or fitted
 * around a set of buildings. The overload for live buildings reduces them to footprints and passes
 * these to the footprint overload, which does the fitting. That one picks the size first, derives
 * the safe rectangle from it, and only then shifts the camera, because the rectangle grows with
 * the size. RelativeSize is the one place where the scaler is consulted, and no result is kept
 * between calls.
 */
#include "battle/camera/LevelSafeZoneCalculator.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <glm/common.hpp>

#include "battle/buildings/Building.h"
#include "battle/camera/Camera2DScaler.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays {
namespace {

// MinSize is tested first, so it wins if the settings hold a MinSize above MaxSize, a case in
// which std::clamp would be undefined.
float ClampToSettings(float size, const CameraSettings& settings) {
    if (size < settings.MinSize) {
        return settings.MinSize;
    }
    return size > settings.MaxSize ? settings.MaxSize : size;
}

}  // namespace

float LevelSafeZoneCalculator::RelativeSize(const CameraSettings& settings) const {
    return _camera2DScaler.GetRelativeScale(settings.Size);
}

CameraPlacement LevelSafeZoneCalculator::CalculateCameraPositionAndSize(const CameraSettings& settings,
                                                                        bool isRelativeScale) const {
    CameraPlacement placement;
    placement.Position = settings.Position;
    // The settings' own flag comes before the caller's isRelativeScale, and only this branch
    // applies MinSize and MaxSize. The other two just keep the size at 1 or more.
    if (settings.UseRelativeSize) {
        placement.Size = ClampToSettings(RelativeSize(settings), settings);
    } else if (isRelativeScale) {
        placement.Size = std::max(1.0f, RelativeSize(settings));
    } else {
        placement.Size = std::max(1.0f, settings.Size);
    }
    return placement;
}

CameraPlacement LevelSafeZoneCalculator::CalculateCameraPositionAndSize(
    float aspect, const CameraSettings& settings, bool isRelativeScale, std::span<Building* const> buildings,
    const LevelSafeZoneConfig& safeZone) const {
    std::vector<BuildingFootprint> footprints;
    footprints.reserve(buildings.size());
    for (const Building* building : buildings) {
        // If every entry is null the footprint list ends up empty, and the call takes the same
        // warning path as an empty span.
        if (building) {
            footprints.push_back({building->Position2D(), building->LossyScale(), building->LocalScale()});
        }
    }
    return CalculateCameraPositionAndSize(aspect, settings, isRelativeScale, footprints, safeZone);
}

CameraPlacement LevelSafeZoneCalculator::CalculateCameraPositionAndSize(
    float aspect, const CameraSettings& settings, bool isRelativeScale,
    std::span<const BuildingFootprint> buildings, const LevelSafeZoneConfig& safeZone) const {
    const float left = safeZone.SafeZoneLeft();
    const float right = safeZone.SafeZoneRight();
    const float top = safeZone.SafeZoneTop();
    const float bottom = safeZone.SafeZoneBottom();

    glm::vec2 boundsMin{0.0f};
    glm::vec2 boundsMax{0.0f};
    float required = 1.0f;
    if (buildings.empty()) {
        platform::Log::Warning("LevelSafeZoneCalculator", "CalculateCameraPositionAndSize",
                               "[CameraController] No buildings provided for bounds calculation");
    } else {
        // The extremes start inverted so that the first building replaces them, whatever its
        // coordinates.
        constexpr float big = std::numeric_limits<float>::max();
        boundsMin = {big, big};
        boundsMax = {-big, -big};
        glm::vec2 boxMin{big, big};
        glm::vec2 boxMax{-big, -big};
        for (const BuildingFootprint& building : buildings) {
            // Two rectangles are gathered: bounds, from the world scale, decides the shift, while
            // box, from the local scale, decides the size. A change to one does not carry over to
            // the other.
            const float radius = building.LossyScale * BUILDING_RADIUS;
            boundsMin = glm::min(boundsMin, building.Position - radius);
            boundsMax = glm::max(boundsMax, building.Position + radius);
            boxMin = glm::min(boxMin, building.Position - building.LocalScale);
            boxMax = glm::max(boxMax, building.Position + building.LocalScale);
        }
        const glm::vec2 box = boxMax - boxMin;
        // The visible area is 2 * size high and 2 * size * aspect wide, and only the part between
        // the margins counts. A box of 8 by 12 at aspect 0.5 with margins 0.04, 0.04, 0.12 and
        // 0.08 needs max(8 / 0.92, 12 / 1.6, 1), about 8.7. The divisions rely on a positive
        // aspect and on margin pairs below 1.
        required = std::max(
            {box.x / (2.0f * aspect * (1.0f - left - right)), box.y / (2.0f * (1.0f - top - bottom)), 1.0f});
    }

    const float base = (isRelativeScale || settings.UseRelativeSize) ? RelativeSize(settings) : settings.Size;
    float size = std::max(base, required);
    // With UseRelativeSize the clamp comes after the fit, so MaxSize has the last word over the
    // size the buildings ask for.
    size = settings.UseRelativeSize ? ClampToSettings(size, settings) : std::max(1.0f, size);

    const float height = 2.0f * size;
    const float width = height * aspect;
    const glm::vec3 position = settings.Position;
    // Unequal margins move the safe centre away from the camera. At size 10 and y 0, top 0.12 and
    // bottom 0.08 give a centre of -0.4 and a half height of 8, so the safe range is -8.4 to 7.6.
    const glm::vec2 safeCentre{position.x + (left - right) * width / 2.0f,
                               position.y + (bottom - top) * height / 2.0f};
    const glm::vec2 safeHalf{(1.0f - left - right) * width / 2.0f, (1.0f - top - bottom) * height / 2.0f};
    const glm::vec2 safeMin = safeCentre - safeHalf;
    const glm::vec2 safeMax = safeCentre + safeHalf;

    // Gives the smallest move that brings the overflowing edge onto the safe edge: a high bound of
    // 9 against a safe edge of 7.6 moves the camera by 1.4. The low side is tested first and
    // decides alone when both sides stick out.
    auto shift = [](float lowBound, float highBound, float lowSafe, float highSafe) {
        if (lowBound < lowSafe) {
            return lowBound - lowSafe;
        }
        if (highBound > highSafe) {
            return highBound - highSafe;
        }
        return 0.0f;
    };
    CameraPlacement placement;
    placement.Size = size;
    placement.Position = {position.x + shift(boundsMin.x, boundsMax.x, safeMin.x, safeMax.x),
                          position.y + shift(boundsMin.y, boundsMax.y, safeMin.y, safeMax.y), position.z};
    return placement;
}

}  // namespace brevok::Gameplays
