/*
 * Builds the waypoint tables for punches and shakes and samples them by progress. Both builders
 * take their size from VibrationSegments and write one more waypoint than there are segments, with
 * zero at both ends, so the motion leaves from and returns to the start value. SampleVibration
 * works out the segment count again from the table size.
 */
#include "platform/tween/detail/Vibration.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Random.h"

namespace platform::detail {

// The cast drops fractions: vibrato 10 over 0.25 seconds is 2.5 swings, so 2 segments. The minimum
// of 2 also keeps the builders' division by segments - 1 away from zero.
int VibrationSegments(int vibrato, double duration) {
    double swings = std::max(0, vibrato) * std::max(0.0, duration);
    // A cap keeps absurd settings from building a huge table.
    return static_cast<int>(std::clamp(swings, 2.0, 512.0));
}

void BuildPunch(std::vector<glm::vec4>& out, const glm::vec4& punch, int vibrato, float elasticity,
                double duration) {
    const int segments = VibrationSegments(vibrato, duration);
    out.clear();
    out.reserve(segments + 1);
    out.push_back(glm::vec4(0.0f));
    for (int i = 1; i < segments; ++i) {
        // Falls evenly from 1 at the first swing. With 5 segments and elasticity 0.5 the factors
        // on punch are 1, -0.375, 0.5 and -0.125, between the two zeros.
        float decay = static_cast<float>(segments - i) / static_cast<float>(segments - 1);
        float side = (i % 2 == 1) ? 1.0f : -elasticity;
        out.push_back(punch * (side * decay));
    }
    out.push_back(glm::vec4(0.0f));
}

void BuildShake(std::vector<glm::vec4>& out, const glm::vec4& strength, int components, int vibrato,
                float randomness, bool fadeOut, std::uint64_t seed, double duration) {
    const int segments = VibrationSegments(vibrato, duration);
    // All randomness comes from this seeded generator, so the order of the draws matters: adding
    // or moving one changes the shake a given seed produces.
    Random random(seed);
    out.clear();
    out.reserve(segments + 1);
    out.push_back(glm::vec4(0.0f));
    float angle = random.Range(0.0f, 360.0f);
    const bool firstSidePositive = random.Value() < 0.5f;
    for (int i = 1; i < segments; ++i) {
        if (i > 1) {
            angle += 180.0f + random.Range(-randomness, randomness);
        }
        float decay = fadeOut ? static_cast<float>(segments - i) / static_cast<float>(segments - 1) : 1.0f;
        glm::vec4 offset(0.0f);
        if (components >= 2) {
            float radians = angle * std::numbers::pi_v<float> / 180.0f;
            offset.x = strength.x * std::cos(radians);
            offset.y = strength.y * std::sin(radians);
        } else {
            // On one axis a direction is only a side: swings alternate, and randomness takes
            // up to its share of a half circle off each swing's reach.
            float side = (i % 2 == 1) == firstSidePositive ? 1.0f : -1.0f;
            // With randomness 90 and a draw of 0.5, the reach is 1 - 0.5 * 0.5 = 0.75 of strength.
            float reach = 1.0f - std::clamp(randomness, 0.0f, 180.0f) / 180.0f * random.Value();
            offset.x = strength.x * side * reach;
        }
        out.push_back(offset * decay);
    }
    out.push_back(glm::vec4(0.0f));
}

glm::vec4 SampleVibration(const std::vector<glm::vec4>& waypoints, float t, bool smooth) {
    if (waypoints.size() < 2) {
        return glm::vec4(0.0f);
    }
    const int segments = static_cast<int>(waypoints.size()) - 1;
    float position = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(segments);
    // At t = 1 the position equals the segment count; the limit keeps it in the last segment with
    // f = 1, so segment + 1 stays inside the table. With 4 segments, t = 0.625 gives position 2.5:
    // segment 2, halfway.
    int segment = std::min(static_cast<int>(position), segments - 1);
    float f = position - static_cast<float>(segment);
    if (smooth) {
        f = f * f * (3.0f - 2.0f * f);
    }
    return waypoints[segment] + (waypoints[segment + 1] - waypoints[segment]) * f;
}

}  // namespace platform::detail
