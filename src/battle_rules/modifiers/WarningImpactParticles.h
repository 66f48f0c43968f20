// The burst both modifier warnings play on impact: count particles at once, fading from color to
// transparent and shrinking to endSize of their start size.
#pragma once

#include <algorithm>

#include <glm/vec2.hpp>

#include "platform/render/Color.h"
#include "platform/render/ParticleEmitter.h"

namespace brevok::Gameplays::BattleModifiers {

struct ImpactBurstShape {
    glm::vec2 Lifetime;
    glm::vec2 StartSize;
    glm::vec2 StartSpeed;
    float EndSize = 0.3f;
};

inline platform::ParticleSettings ImpactBurstSettings(int count, platform::Color color, const ImpactBurstShape& shape) {
    platform::ParticleSettings settings;
    settings.maxParticles = std::max(count, 1);
    settings.bursts = {{0.0f, count}};
    settings.duration = 0.1f;
    settings.lifetime = shape.Lifetime;
    settings.startSize = shape.StartSize;
    settings.startSpeed = shape.StartSpeed;
    settings.startColor = color;
    settings.colorOverLife.keys = {{0.0f, color}, {1.0f, platform::Color{color.r, color.g, color.b, 0}}};
    settings.sizeOverLife.keys = {{0.0f, 1.0f}, {1.0f, shape.EndSize}};
    return settings;
}

}  // namespace brevok::Gameplays::BattleModifiers
