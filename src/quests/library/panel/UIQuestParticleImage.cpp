/*
 * Simulates a burst-driven particle flight with ordinary UI images, advanced frame by frame in
 * Update. Play resets the time and the released marks, then each Update releases the bursts that
 * are due, moves or lands the particles, and raises its events last. A particle and its sprite
 * share the same index in their two lists, and landed slots are reused. The burst queue survives
 * Play and Clear, so the owner empties it with ClearBursts before filling it anew.
 */
#include "quests/library/panel/UIQuestParticleImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Clock.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Dravik::Quests {

void UIQuestParticleImage::Register(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIQuestParticleImage>(registry, "UIQuestParticleImage")
        .Field("sprite", &UIQuestParticleImage::_sprite)
        .Field("duration", &UIQuestParticleImage::_duration)
        .Field("lifetime", &UIQuestParticleImage::_lifetime)
        .Field("size", &UIQuestParticleImage::_size)
        .Field("swing", &UIQuestParticleImage::_swing);
}

void UIQuestParticleImage::Construct(platform::Clock& clock) {
    _clock = &clock;
}

// A count of zero or less is dropped, so every queued burst releases at least one particle.
void UIQuestParticleImage::AddBurst(float time, int count) {
    if (count > 0) {
        _bursts.push_back(Burst{time, count});
    }
}

int UIQuestParticleImage::ParticlesInFlight() const {
    return static_cast<int>(std::count_if(_particles.begin(), _particles.end(),
                                          [](const Particle& particle) { return particle.flying; }));
}

// Slots and sprites are only marked idle and hidden, not removed, so the next Play reuses them.
void UIQuestParticleImage::Clear() {
    _playing = false;
    for (Particle& particle : _particles) {
        particle.flying = false;
    }
    for (const platform::Ref<platform::Image>& sprite : _sprites) {
        if (platform::Image* image = sprite.Get()) {
            image->GetGameObject().SetActive(false);
        }
    }
}

void UIQuestParticleImage::Play() {
    Clear();
    for (Burst& burst : _bursts) {
        burst.released = false;
    }
    // The start is taken once, so moving the image in mid-flight does not shift the paths; the
    // target is read afresh each frame.
    _start = GetTransform().Position();
    _elapsed = 0.0f;
    _playing = true;
}

platform::Image& UIQuestParticleImage::SpriteAt(std::size_t index) {
    while (_sprites.size() <= index) {
        platform::GameObject& object = GetGameObject().GetScene().CreateObject("particle", &GetGameObject());
        auto& rect = platform::RectTransform::Of(object);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta(_size);
        auto& image = object.AddComponent<platform::Image>();
        image.SetRaycastTarget(false);
        image.SetPreserveAspect(true);
        image.SetSpriteName(_sprite);
        object.SetActive(false);
        _sprites.emplace_back(&image);
    }
    return *_sprites[index].Get();
}

void UIQuestParticleImage::Release(int count) {
    for (int i = 0; i < count; ++i) {
        std::size_t slot = 0;
        // Takes the lowest idle slot before adding one, so the lists grow only to the largest
        // number in flight at once. With a lifetime of 0.5 and bursts at 0, 0.2, 0.4 and 0.6, the
        // fourth particle can reuse slot 0, and three sprites are enough.
        while (slot < _particles.size() && _particles[slot].flying) {
            ++slot;
        }
        if (slot == _particles.size()) {
            _particles.emplace_back();
        }
        Particle& particle = _particles[slot];
        // Counted from the frame of release, not from the burst's time, so a particle released by
        // a late frame still flies its full lifetime.
        particle.born = _elapsed;
        particle.flying = true;
        // Even slots swing to one side of the path and odd slots to the other.
        particle.side = slot % 2 == 0 ? 1.0f : -1.0f;
        platform::Image& image = SpriteAt(slot);
        image.GetGameObject().SetActive(true);
        platform::RectTransform::Of(image.GetGameObject()).SetPosition(_start);
    }
}

void UIQuestParticleImage::Update() {
    if (!_playing) {
        return;
    }
    _elapsed += _clock != nullptr ? _clock->UnscaledDeltaTime() : 0.0f;
    for (Burst& burst : _bursts) {
        // A long frame can release several bursts together; a burst at time 0 goes out in the
        // first Update.
        if (!burst.released && burst.time <= _elapsed) {
            burst.released = true;
            Release(burst.count);
        }
    }
    int landed = 0;
    for (std::size_t i = 0; i < _particles.size(); ++i) {
        Particle& particle = _particles[i];
        if (!particle.flying) {
            continue;
        }
        // Progress from 0 to 1: born at 0.2 with a lifetime of 0.5, a particle is at 0.5 when 0.45
        // has elapsed. The floor of 0.01 prevents a division by zero for a zero lifetime.
        const float t = std::clamp((_elapsed - particle.born) / std::max(_lifetime, 0.01f), 0.0f, 1.0f);
        platform::Image* image = _sprites[i].Get();
        if (t >= 1.0f) {
            particle.flying = false;
            if (image != nullptr) {
                image->GetGameObject().SetActive(false);
            }
            // Landings are only counted inside the loop, since a listener that clears or replays
            // the image would change the slots being walked.
            ++landed;
            continue;
        }
        if (image != nullptr) {
            const float eased = platform::EaseValue(platform::Ease::InOutQuad, t);
            const glm::vec2 path = _target - _start;
            // The path turned by a quarter and scaled to length 1. The lower bound of 1 avoids
            // dividing by zero when start and target coincide.
            const glm::vec2 normal =
                glm::vec2{-path.y, path.x} * (1.0f / std::max(1.0f, std::hypot(path.x, path.y)));
            // The sine is 0 at both ends and 1 halfway, so a particle leaves and arrives on the
            // straight line and strays furthest, by _swing, in the middle.
            const glm::vec2 swing =
                normal * (_swing * particle.side * std::sin(std::numbers::pi_v<float> * t));
            platform::RectTransform::Of(image->GetGameObject()).SetPosition(_start + path * eased + swing);
        }
    }
    // This holds for an empty queue too, which is how a play without bursts ends at its first
    // Update.
    const bool allReleased =
        std::all_of(_bursts.begin(), _bursts.end(), [](const Burst& burst) { return burst.released; });
    const bool done = allReleased && ParticlesInFlight() == 0;
    if (done) {
        // Set before the events go out, so a listener that calls Play again is not stopped
        // afterwards.
        _playing = false;
    }
    // Listeners may return this effect to its pool; nothing is touched after them.
    for (int i = 0; i < landed; ++i) {
        ParticleFinished.Invoke();
    }
    if (done) {
        LastParticleFinished.Invoke();
    }
}

// Being disabled in mid-flight ends the play silently: the particles still flying raise neither
// event.
void UIQuestParticleImage::OnDisable() {
    Clear();
}

}  // namespace Dravik::Quests
