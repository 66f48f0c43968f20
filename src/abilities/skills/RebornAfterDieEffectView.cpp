/*
 * Turns a ghost record into a moving sprite, a trail and an arrival burst. Play resets the view
 * and builds the flight path, Update moves along that path and switches to the arrival once, and
 * Submit queues the current state for drawing. Play must come before Update, which relies on the
 * path, destination and flags set there. The path stores running lengths beside its points, so
 * equal steps in time cover equal distances.
 */
#include "abilities/skills/RebornAfterDieEffectView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "abilities/skills/RebornAfterDieFXConfig.h"
#include "abilities/skills/RebornAfterDieFXSystem.h"
#include "platform/render/DrawQueue.h"

namespace brevok::Skills {
namespace {

// Uniform Catmull-Rom between p1 and p2 at u in [0, 1].
glm::vec3 CatmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float u) {
    // At u = 0 this gives p1, and at u = 1 the terms cancel to p2, so neighbouring segments meet.
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u3);
}

platform::Color WithAlpha(platform::Color color, std::uint8_t alpha) {
    color.a = alpha;
    return color;
}

platform::TrailSettings TrailOf(const RebornAfterDieFXConfig& config) {
    platform::TrailSettings settings;
    // The config accepts a trail time of 0; the floor keeps the lifetime positive.
    settings.lifetime = std::max(0.01f, config.TrailTime);
    settings.startWidth = config.TrailWidth;
    settings.endWidth = 0.0f;
    settings.startColor = config.TrailColor;
    // Only the alpha differs from the start colour, so the tail fades without changing hue.
    settings.endColor = WithAlpha(config.TrailColor, 0);
    settings.minDistance = 0.04f;
    settings.maxPoints = 48;
    return settings;
}

platform::ParticleSettings ArrivalOf(const RebornAfterDieFXConfig& config, int count) {
    platform::ParticleSettings settings;
    // Capacity is at least 1 even for a count of 0; PlayArrival still emits the configured count.
    settings.maxParticles = std::max(1, count);
    // Every particle is gone before the ghost's arrival time runs out.
    const float life = std::max(0.05f, config.ArrivalDuration);
    // With the default duration of 0.6 the lives run from 0.3 to 0.57 seconds.
    settings.lifetime = {life * 0.5f, life * 0.95f};
    settings.startSize = {0.1f, 0.22f};
    settings.startSpeed = {0.6f, 1.6f};
    settings.startColor = config.ArrivalColor;
    settings.colorOverLife.keys = {{0.0f, platform::Colors::White},
                                   {1.0f, platform::Color{255, 255, 255, 0}}};
    settings.sizeOverLife.keys = {{0.0f, 1.0f}, {1.0f, 0.2f}};
    return settings;
}

}  // namespace

void GhostFlightPath::Build(glm::vec3 start, glm::vec3 control, glm::vec3 destination) {
    // The mirrored outer points make the curve leave the start straight toward the control point.
    // For x values 0, 1 and 3 the outer points are -1 and 5.
    const std::array<glm::vec3, 5> points{2.0f * start - control, start, control, destination,
                                          2.0f * destination - control};
    std::size_t sample = 0;
    _points[sample] = start;
    _lengths[sample] = 0.0f;
    for (std::size_t segment = 0; segment < 2; ++segment) {
        // Steps begin at 1 because a segment's first point is already stored as the previous
        // sample: 1 + 2 * 10 fills all 21 entries.
        for (int step = 1; step <= Resolution; ++step) {
            const float u = static_cast<float>(step) / static_cast<float>(Resolution);
            const glm::vec3 point =
                CatmullRom(points[segment], points[segment + 1], points[segment + 2], points[segment + 3], u);
            ++sample;
            _points[sample] = point;
            _lengths[sample] = _lengths[sample - 1] + glm::length(point - _points[sample - 1]);
        }
    }
}

glm::vec3 GhostFlightPath::PointAt(float t) const {
    const float total = _lengths.back();
    // A curve without length cannot be divided by distance, so the point stays at the front until
    // t reaches 1.
    if (!(total > 0.0f)) {
        return t < 1.0f ? _points.front() : _points.back();
    }
    const float target = std::clamp(t, 0.0f, 1.0f) * total;
    // Starting at the second entry keeps i - 1 valid. With lengths 0, 1, 3 and a target of 2, i is
    // 2 and u is (2 - 1) / 2 = 0.5, halfway between the last two points.
    const auto upper = std::lower_bound(_lengths.begin() + 1, _lengths.end(), target);
    const std::size_t i = std::min(static_cast<std::size_t>(upper - _lengths.begin()), Samples - 1);
    const float span = _lengths[i] - _lengths[i - 1];
    // Coinciding samples have no span to divide by, so the later one is taken.
    const float u = span > 0.0f ? (target - _lengths[i - 1]) / span : 1.0f;
    return _points[i - 1] + (_points[i] - _points[i - 1]) * u;
}

RebornAfterDieEffectView::RebornAfterDieEffectView(const RebornAfterDieFXConfig& config, std::uint64_t seed)
    : _config(config),
      _trail(TrailOf(config)),
      _arrivalParticle(ArrivalOf(config, config.ArrivalParticles), seed),
      _arrivalColoredParticles(ArrivalOf(config, config.ArrivalColoredParticles), seed ^ 0x9e3779b9u) {
    // Reserves the particle buffers now, not at the first arrival.
    _arrivalParticle.Play();
    _arrivalParticle.Clear();
    _arrivalColoredParticles.Play();
    _arrivalColoredParticles.Clear();
}

void RebornAfterDieEffectView::Play(const RebornGhost& ghost) {
    _ghostId = ghost.Id;
    _position = {ghost.Start.x, ghost.Start.y};
    _destination = {ghost.Destination.x, ghost.Destination.y};
    _scale = ghost.Scale;
    // The sprite and the trail keep their own alphas; the coloured particles take the whole colour.
    _ghostColor = WithAlpha(ghost.Color, 255);
    _coloredParticlesColor = ghost.Color;
    // The emitter outlives one ghost, so without this it would keep the previous owner's colour.
    _arrivalColoredParticles.Settings().startColor = ghost.Color;
    _arrivalParticle.Clear();
    _arrivalColoredParticles.Clear();
    _isArrivalPlaying = false;
    _isGhostVisible = true;
    // Cleared before the first point is added, or the trail would still hold the last ghost's
    // points.
    _trail.Clear();
    _isTrailEmitting = true;
    _flightPath.Build(ghost.Start, ghost.Control, ghost.Destination);
    _lastFlightPosition = _position;
    // A first update at the start point has no movement to take a heading from, so the heading is
    // set here.
    SetGhostDirection(glm::vec2(ghost.Control.x, ghost.Control.y) - _position);
    _trail.AddPoint(_position);
}

void RebornAfterDieEffectView::Update(const RebornGhost& ghost, double battleTime, float dt) {
    if (!ghost.HasArrived()) {
        float t = 1.0f;
        // An infinite flight holds the ghost at its start; a duration of zero or less keeps t at
        // 1, the end.
        if (std::isinf(ghost.Duration)) {
            t = 0.0f;
        } else if (ghost.Duration > 0.0) {
            // Started at 10 with a duration of 4, battle time 11 gives t = 0.25, a quarter of the
            // curve's length.
            t = static_cast<float>(std::clamp((battleTime - ghost.StartTime) / ghost.Duration, 0.0, 1.0));
        }
        const glm::vec3 point = _flightPath.PointAt(t);
        _position = {point.x, point.y};
        SetGhostDirection(_position - _lastFlightPosition);
        _lastFlightPosition = _position;
        if (_isTrailEmitting) {
            _trail.AddPoint(_position);
        }
    } else if (!_isArrivalPlaying) {
        // The last flight update may have stopped short of the building, so the position snaps
        // there and the trail gets its closing point before PlayArrival stops it.
        _position = _destination;
        if (_isTrailEmitting) {
            _trail.AddPoint(_position);
        }
        PlayArrival();
    }
    // Runs after arrival too, so the remaining trail goes on ageing while the particles play.
    _trail.Update(dt);
    _arrivalParticle.Update(dt);
    _arrivalColoredParticles.Update(dt);
}

void RebornAfterDieEffectView::PlayArrival() {
    _isGhostVisible = false;
    _isTrailEmitting = false;
    _isArrivalPlaying = true;
    for (platform::ParticleEmitter* emitter : {&_arrivalParticle, &_arrivalColoredParticles}) {
        // The size follows the fighter's scale but not below 0.3: a scale of 0.2 still gives sizes
        // from 0.03 to 0.066.
        emitter->Settings().startSize = glm::vec2(0.1f, 0.22f) * std::max(0.3f, _scale);
        emitter->SetPosition(_position);
    }
    _arrivalParticle.Emit(_config.ArrivalParticles);
    _arrivalColoredParticles.Emit(_config.ArrivalColoredParticles);
}

void RebornAfterDieEffectView::Despawn() {
    _ghostId = 0;
    _isGhostVisible = false;
    // Reset because SetGhostDirection keeps the old heading when given a zero direction.
    _up = {0.0f, 1.0f};
    _isTrailEmitting = false;
    _trail.Clear();
    _arrivalParticle.Clear();
    _arrivalColoredParticles.Clear();
    _isArrivalPlaying = false;
}

void RebornAfterDieEffectView::SetGhostDirection(glm::vec2 direction) {
    const float lengthSquared = direction.x * direction.x + direction.y * direction.y;
    // A ghost that did not move keeps its heading; dividing by a zero length would make it NaN.
    if (lengthSquared > 0.0f) {
        _up = direction / std::sqrt(lengthSquared);
    }
}

void RebornAfterDieEffectView::Submit(platform::DrawQueue& queue, const platform::Sprite& sprite,
                                      const platform::DrawStyle& style) {
    platform::DrawStyle trail = style;
    trail.color = _ghostColor;
    // The trail's own colours are white in the trail's alphas, tinted by the owner's colour.
    _trail.Submit(queue, trail);
    if (_isGhostVisible) {
        platform::DrawStyle ghost = style;
        ghost.color = _ghostColor;
        // The orders stack the trail lowest, the ghost one above and the particles two above.
        ghost.order = style.order + 1;
        const float height = _config.SpriteSize * _scale;
        if (sprite.IsValid()) {
            // The sprite's top is its front, hence the 90 degrees taken off: heading (0, 1) gives
            // 0 and heading (1, 0) gives -90.
            const float degrees = std::atan2(_up.y, _up.x) * 180.0f / std::numbers::pi_v<float> - 90.0f;
            queue.DrawSprite(sprite, _position, {height * sprite.Aspect(), height}, degrees, ghost);
        } else {
            queue.DrawCircle(_position, height * 0.4f, ghost);
        }
    }
    platform::DrawStyle particles = style;
    particles.order = style.order + 2;
    _arrivalParticle.Submit(queue, particles);
    _arrivalColoredParticles.Submit(queue, particles);
}

}  // namespace brevok::Skills
