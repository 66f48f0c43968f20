// Offsets of punch and shake tweens: a list of waypoints (offsets from the start value) at evenly
// spaced times, starting and ending at 0, filled when the tween is made.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

namespace platform::detail {

// Waypoints for one swing per 1/vibrato seconds, at least two segments.
[[nodiscard]] int VibrationSegments(int vibrato, double duration);

// Out to punch, back past the start by elasticity, then shrinking swings.
void BuildPunch(std::vector<glm::vec4>& out, const glm::vec4& punch, int vibrato, float elasticity,
                double duration);

// Random directions, each turning about half a circle from the last, give or take randomness
// degrees; magnitudes strength per axis, fading to 0 when fadeOut. On one axis the swings
// alternate sides and randomness shortens them (180 degrees: anywhere from 0 to full reach).
void BuildShake(std::vector<glm::vec4>& out, const glm::vec4& strength, int components, int vibrato,
                float randomness, bool fadeOut, std::uint64_t seed, double duration);

// The offset at progress t in [0, 1]; smooth eases each segment in and out.
[[nodiscard]] glm::vec4 SampleVibration(const std::vector<glm::vec4>& waypoints, float t, bool smooth);

}  // namespace platform::detail
