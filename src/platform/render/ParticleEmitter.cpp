/*
 * Simulates a capped set of particles and submits them as sprites or circles. Play resets the
 * emission clock, and Update then ages and moves the live particles, emits new ones and finally
 * raises Stopped if it is owed. Spawn draws the random start values once per particle, while
 * colour and size over life are evaluated at each Submit. _stopPending carries the owed event from
 * Stop, Clear or the end of the duration to a later point in Update.
 */
#include "platform/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/render/DrawQueue.h"

namespace platform {
namespace {

constexpr float DegreesToRadians = 3.14159265358979f / 180.0f;

float DistanceToSegment(glm::vec2 point, glm::vec2 from, glm::vec2 to) {
    const glm::vec2 segment = to - from;
    const float lengthSquared = glm::dot(segment, segment);
    // Clamping keeps the nearest point within the segment, and a zero-length segment falls back to
    // its start. From (0,0) to (10,0), point (4,3) gives t 0.4 and distance 3.
    const float t =
        lengthSquared > 0.0f ? std::clamp(glm::dot(point - from, segment) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::length(from + segment * t - point);
}

}  // namespace

Color ColorOverLife::Evaluate(float t) const {
    if (keys.empty()) {
        return Colors::White;
    }
    if (t <= keys.front().time) {
        return keys.front().color;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // Two keys at the same time make a hard step: at exactly that time the earlier key's
        // colour applies, just after it the later one's.
        if (t <= keys[i].time) {
            float span = keys[i].time - keys[i - 1].time;
            float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
            return Color::Lerp(keys[i - 1].color, keys[i].color, f);
        }
    }
    return keys.back().color;
}

float CurveOverLife::Evaluate(float t) const {
    if (keys.empty()) {
        return 1.0f;
    }
    if (t <= keys.front().time) {
        return keys.front().value;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            float span = keys[i].time - keys[i - 1].time;
            float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
            // With keys (0, 1) and (1, 0), t 0.25 gives 1 + (0 - 1) * 0.25 = 0.75.
            return keys[i - 1].value + (keys[i].value - keys[i - 1].value) * f;
        }
    }
    return keys.back().value;
}

ParticleEmitter::ParticleEmitter(ParticleSettings settings, std::uint64_t seed)
    : _settings(std::move(settings)), _random(seed) {
    _particles.reserve(static_cast<std::size_t>(std::max(_settings.maxParticles, 0)));
}

void ParticleEmitter::Play() {
    _settings.maxParticles = std::max(_settings.maxParticles, 0);
    _particles.reserve(static_cast<std::size_t>(_settings.maxParticles));
    // Update walks the bursts with one index and stops at the first that is not yet due, so they
    // must be in time order.
    std::sort(_settings.bursts.begin(), _settings.bursts.end(),
              [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
    _emitting = true;
    // Playing again before the last particle has died cancels the Stopped still owed.
    _stopPending = false;
    _time = 0.0f;
    _rateCarry = 0.0f;
    _nextBurst = 0;
}

void ParticleEmitter::Stop() {
    if (_emitting) {
        _emitting = false;
        _stopPending = true;
    }
}

void ParticleEmitter::Clear() {
    // An emitter that is idle and empty gains no new Stopped from Clear.
    if (_emitting || !_particles.empty()) {
        _stopPending = true;
    }
    _emitting = false;
    _particles.clear();
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < _settings.maxParticles; ++i) {
        Spawn();
    }
}

void ParticleEmitter::Spawn() {
    const ParticleSettings& s = _settings;
    Particle particle;
    // The spread is centred on direction: 90 with a spread of 40 gives headings from 70 to 110
    // degrees.
    float angle = (s.direction + _random.Range(-0.5f, 0.5f) * s.spread) * DegreesToRadians;
    glm::vec2 heading(std::cos(angle), std::sin(angle));
    glm::vec2 offset(0.0f);
    if (s.spawnRadius > 0.0f) {
        float spawnAngle = _random.Range(0.0f, 360.0f) * DegreesToRadians;
        // The square root spreads points evenly over the disc instead of crowding the centre: 0.25
        // maps to half the radius, which encloses a quarter of the area.
        offset = glm::vec2(std::cos(spawnAngle), std::sin(spawnAngle)) *
                 (s.spawnRadius * std::sqrt(_random.Value()));
    }
    particle.position = _position + offset;
    particle.velocity = heading * _random.Range(s.startSpeed.x, s.startSpeed.y);
    particle.age = 0.0f;
    // Submit divides by lifetime, so it must stay above zero.
    particle.lifetime = std::max(_random.Range(s.lifetime.x, s.lifetime.y), 1e-3f);
    particle.size = std::max(_random.Range(s.startSize.x, s.startSize.y), 0.0f);
    _particles.push_back(particle);
}

void ParticleEmitter::Update(float dt) {
    dt = std::max(dt, 0.0f);
    const ParticleSettings& s = _settings;
    for (std::size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.age += dt;
        bool dead = p.age >= p.lifetime;
        if (!dead && s.attract) {
            glm::vec2 toTarget = s.attractTarget - p.position;
            float distance = glm::length(toTarget);
            if (distance > 1e-6f) {
                p.velocity += toTarget / distance * (s.attractStrength * dt);
            }
        }
        const glm::vec2 from = p.position;
        p.position += p.velocity * dt;
        if (!dead && s.attract && s.attractKillRadius > 0.0f &&
            DistanceToSegment(s.attractTarget, from, p.position) <= s.attractKillRadius) {
            // Measured along the whole step: a fast particle must not fly through the target.
            dead = true;
        }
        if (dead) {
            // Order does not matter for particles: swap the last one in.
            p = _particles.back();
            // The index stays put after a removal, because the swapped-in particle has not been
            // updated yet.
            _particles.pop_back();
        } else {
            ++i;
        }
    }

    if (_emitting) {
        const float previous = _time;
        _time += dt;
        // Emission ends exactly at the duration, even in mid-step. With duration 1, a step from
        // 0.9 to 1.1 emits for 0.1 seconds, and a burst at 1.0 still fires.
        float emitUntil = _time;
        if (s.duration > 0.0f && _time >= s.duration) {
            emitUntil = s.duration;
            _emitting = false;
            _stopPending = true;
        }
        while (_nextBurst < s.bursts.size() && s.bursts[_nextBurst].time <= emitUntil) {
            Emit(s.bursts[_nextBurst].count);
            ++_nextBurst;
        }
        if (s.rate > 0.0f) {
            // The fraction carries over so that low rates survive short steps: 50 per second at
            // 0.016 seconds adds 0.8, giving no particle at first, then one with 0.6 left.
            _rateCarry += s.rate * std::max(emitUntil - previous, 0.0f);
            int whole = static_cast<int>(_rateCarry);
            _rateCarry -= static_cast<float>(whole);
            Emit(whole);
        }
    }

    if (_stopPending && !_emitting && _particles.empty()) {
        // Cleared before the call, so a handler that plays and stops the emitter again keeps its
        // new pending event.
        _stopPending = false;
        Stopped.Invoke();
    }
}

void ParticleEmitter::Submit(DrawQueue& queue, const DrawStyle& style) const {
    DrawStyle particleStyle = style;
    for (const Particle& p : _particles) {
        const float t = p.age / p.lifetime;
        particleStyle.color =
            _settings.startColor.Tinted(_settings.colorOverLife.Evaluate(t)).Tinted(style.color);
        const float size = p.size * _settings.sizeOverLife.Evaluate(t);
        if (_settings.sprite.IsValid()) {
            queue.DrawSprite(_settings.sprite, p.position, glm::vec2(size * _settings.sprite.Aspect(), size),
                             0.0f, particleStyle);
        } else {
            queue.DrawCircle(p.position, size * 0.5f, particleStyle);
        }
    }
}

}  // namespace platform
