// How one rebirth ghost looks: the ghost sprite in its owner's colour moving along a Catmull-Rom
// curve through its start, its arc's control point and its building, turned along its flight, with
// a trail behind it; on arrival the sprite goes and the arrival particles (some in the owner's
// colour) play. The ghost record (RebornAfterDieFXSystem) decides where and when; the view only
// follows the battle time it is given, so it never changes the battle. Views are pooled by the
// renderer: Play takes one for a ghost, Despawn resets it for the next. Drawing allocates nothing.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/DrawCommand.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/Sprite.h"
#include "platform/render/Trail.h"

namespace platform {
class DrawQueue;
}  // namespace platform

namespace brevok::Skills {

struct RebornAfterDieFXConfig;
struct RebornGhost;

// A Catmull-Rom curve through three points (the ends mirrored), walked at even speed: 10 samples a
// segment, as a path tween of resolution 10 would. A value type.
class GhostFlightPath {
public:
    static constexpr int Resolution = 10;

    void Build(glm::vec3 start, glm::vec3 control, glm::vec3 destination);
    // The point at fraction t of the curve's length (clamped to [0, 1]).
    [[nodiscard]] glm::vec3 PointAt(float t) const;
    [[nodiscard]] float Length() const { return _lengths.back(); }

private:
    static constexpr std::size_t Samples = 2 * Resolution + 1;
    std::array<glm::vec3, Samples> _points{};
    // Length from the start to each sample.
    std::array<float, Samples> _lengths{};
};

class RebornAfterDieEffectView {
public:
    // seed: the particles' own generator (looks only).
    RebornAfterDieEffectView(const RebornAfterDieFXConfig& config, std::uint64_t seed);
    RebornAfterDieEffectView(const RebornAfterDieEffectView&) = delete;
    RebornAfterDieEffectView& operator=(const RebornAfterDieEffectView&) = delete;

    // Starts showing ghost: at its start, scaled, in its colour, the arrival effect stopped, the
    // sprite on, the trail cleared and emitting, turned toward the control point.
    void Play(const RebornGhost& ghost);
    // Follows ghost to battle time (blended between steps) and ages the trail and particles by dt
    // seconds; a ghost that has arrived plays the arrival once.
    void Update(const RebornGhost& ghost, double battleTime, float dt);
    // Hides the sprite, stops the trail and plays the arrival particles.
    void PlayArrival();
    // Back to the pool: the sprite off, turned back up, the trail stopped and cleared, the particles
    // cleared.
    void Despawn();
    // Draws the trail, the sprite (a soft circle when there is no sprite) and the particles.
    void Submit(platform::DrawQueue& queue, const platform::Sprite& sprite, const platform::DrawStyle& style);

    [[nodiscard]] std::uint32_t GhostId() const { return _ghostId; }
    [[nodiscard]] glm::vec2 Position() const { return _position; }
    // Where the sprite's up axis points (unit length).
    [[nodiscard]] glm::vec2 Up() const { return _up; }
    [[nodiscard]] bool IsGhostVisible() const { return _isGhostVisible; }
    [[nodiscard]] bool IsArrivalPlaying() const { return _isArrivalPlaying; }
    [[nodiscard]] int TrailPointCount() const { return _trail.PointCount(); }
    [[nodiscard]] int ArrivalParticleCount() const {
        return _arrivalParticle.ParticleCount() + _arrivalColoredParticles.ParticleCount();
    }
    [[nodiscard]] platform::Color GhostColor() const { return _ghostColor; }
    [[nodiscard]] platform::Color ColoredParticlesColor() const { return _coloredParticlesColor; }

private:
    void SetGhostDirection(glm::vec2 direction);

    const RebornAfterDieFXConfig& _config;
    platform::Trail _trail;
    platform::ParticleEmitter _arrivalParticle;
    platform::ParticleEmitter _arrivalColoredParticles;
    GhostFlightPath _flightPath;
    std::uint32_t _ghostId = 0;
    glm::vec2 _position{0.0f};
    glm::vec2 _lastFlightPosition{0.0f};
    glm::vec2 _up{0.0f, 1.0f};
    glm::vec2 _destination{0.0f};
    float _scale = 1.0f;
    platform::Color _ghostColor{255, 255, 255, 255};
    platform::Color _coloredParticlesColor{255, 255, 255, 255};
    bool _isGhostVisible = false;
    bool _isTrailEmitting = false;
    bool _isArrivalPlaying = false;
};

}  // namespace brevok::Skills
