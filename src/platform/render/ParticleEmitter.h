// A particle emitter: bursts and a steady rate of particles with a random
// lifetime, start size and speed, colour and size over their life, and an
// optional pull towards a target point (coins flying to a counter).
//
// The owner calls Update once per frame and Submit to draw. Stop ends the
// emission; Stopped is raised once, from Update, when the last particle has
// died after that (or after the duration ran out). A Stopped handler must not
// destroy the emitter during the call (post that to the loop). Update
// allocates nothing: the particle buffer is reserved at Play.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Event.h"
#include "platform/core/Random.h"
#include "platform/render/DrawCommand.h"

namespace platform {

class DrawQueue;

// Piecewise-linear colour over a particle's life (0 at birth, 1 at death);
// no keys means white. Keys must be in ascending time.
struct ColorOverLife {
    struct Key {
        float time;
        Color color;
    };
    std::vector<Key> keys;
    [[nodiscard]] Color Evaluate(float t) const;
};

// Piecewise-linear factor over life; no keys means 1.
struct CurveOverLife {
    struct Key {
        float time;
        float value;
    };
    std::vector<Key> keys;
    [[nodiscard]] float Evaluate(float t) const;
};

struct ParticleBurst {
    float time = 0.0f;  // seconds after Play
    int count = 0;
};

struct ParticleSettings {
    int maxParticles = 256;
    float rate = 0.0f;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    float duration = 0.0f;             // seconds of emission after Play; 0 until Stop
    glm::vec2 lifetime{1.0f, 1.0f};    // min, max seconds
    glm::vec2 startSize{0.2f, 0.2f};   // min, max diameter
    glm::vec2 startSpeed{1.0f, 1.0f};  // min, max units per second
    float direction = 90.0f;           // degrees, counter-clockwise from +x
    float spread = 360.0f;             // degrees around direction
    float spawnRadius = 0.0f;
    Color startColor = Colors::White;
    ColorOverLife colorOverLife;
    CurveOverLife sizeOverLife;
    bool attract = false;
    glm::vec2 attractTarget{0.0f};
    float attractStrength = 0.0f;    // units per second squared
    float attractKillRadius = 0.0f;  // particles closer than this to the target die
    Sprite sprite;                   // none: soft circles
};

class ParticleEmitter {
public:
    explicit ParticleEmitter(ParticleSettings settings, std::uint64_t seed = 0x9a57);
    ParticleEmitter(const ParticleEmitter&) = delete;
    ParticleEmitter& operator=(const ParticleEmitter&) = delete;

    // Changes apply to particles emitted afterwards; maxParticles applies at the next Play.
    [[nodiscard]] ParticleSettings& Settings() { return _settings; }
    void SetPosition(glm::vec2 position) { _position = position; }
    [[nodiscard]] glm::vec2 Position() const { return _position; }

    // Starts emitting from time 0 (bursts again); particles alive stay.
    void Play();
    // Ends emission; live particles finish their life, then Stopped is raised.
    void Stop();
    // Stops and removes every particle; Stopped is raised at the next Update.
    void Clear();
    // Emits count particles now (capped by maxParticles), playing or not.
    void Emit(int count);
    // Advances by dt seconds: ages, moves and removes particles, then emits.
    void Update(float dt);
    // Draws every particle with style (its colour tints them).
    void Submit(DrawQueue& queue, const DrawStyle& style) const;

    [[nodiscard]] bool IsEmitting() const { return _emitting; }
    [[nodiscard]] int ParticleCount() const { return static_cast<int>(_particles.size()); }

    Event<> Stopped;

private:
    struct Particle {
        glm::vec2 position;
        glm::vec2 velocity;
        float age;
        float lifetime;
        float size;
    };

    void Spawn();

    ParticleSettings _settings;
    Random _random;
    std::vector<Particle> _particles;
    glm::vec2 _position{0.0f};
    float _time = 0.0f;
    float _rateCarry = 0.0f;
    std::size_t _nextBurst = 0;
    bool _emitting = false;
    bool _stopPending = false;  // Stopped is owed once the particles are gone
};

}  // namespace platform
