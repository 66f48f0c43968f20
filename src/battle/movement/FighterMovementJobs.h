// The movement step's two kernels over plain columns, one call per batch of rows [begin, end).
// They read and write only the spans given, so batches can run on any thread.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace brevok::Gameplays::FighterMovementJobs {

inline constexpr float RadiansToDegrees = 57.29577951308232f;

// (to - from) wrapped to [-180, 180], halves to even.
inline float ShortestAngle(float from, float to) {
    const float delta = to - from;
    return delta - 360.0f * std::nearbyint(delta / 360.0f);
}

struct CalculatePositionsJob {
    std::span<const glm::vec2> CurrentPositions;
    std::span<const float> CurrentRotations;
    std::span<const glm::vec2> Destinations;
    std::span<const float> LinearSpeeds;
    float RotationSpeed = 10.0f;
    float DeltaTime = 0.0f;
    // May be the current columns themselves: each row is read before it is written.
    std::span<glm::vec2> NextPositions;
    std::span<float> NextRotations;
    // 0 while movement is paused (fighters still turn).
    float LinearSpeedScale = 1.0f;

    void operator()(std::size_t begin, std::size_t end) const {
        for (std::size_t i = begin; i < end; ++i) {
            const glm::vec2 position = CurrentPositions[i];
            const float rotation = CurrentRotations[i];
            const glm::vec2 toWaypoint = Destinations[i] - position;
            const float lengthSquared = glm::dot(toWaypoint, toWaypoint);
            const float length = std::sqrt(lengthSquared);
            const glm::vec2 direction =
                lengthSquared > std::numeric_limits<float>::min() ? toWaypoint / length : glm::vec2(0.0f);
            const float wanted = std::atan2(direction.y, direction.x) * RadiansToDegrees;
            const float move = std::min(LinearSpeeds[i] * LinearSpeedScale * DeltaTime, length);
            NextPositions[i] = position + direction * move;
            NextRotations[i] = rotation + ShortestAngle(rotation, wanted) * (RotationSpeed * DeltaTime);
        }
    }
};

struct CheckDestinationJob {
    std::span<const glm::vec2> CurrentPositions;
    std::span<const glm::vec2> Waypoints;
    std::span<const float> Scales;
    float DistanceTolerance = 2.5f;
    std::span<std::uint8_t> ReachedDestination;

    void operator()(std::size_t begin, std::size_t end) const {
        for (std::size_t i = begin; i < end; ++i) {
            ReachedDestination[i] =
                glm::distance(Waypoints[i], CurrentPositions[i]) <= Scales[i] * DistanceTolerance ? 1 : 0;
        }
    }
};

}  // namespace brevok::Gameplays::FighterMovementJobs
