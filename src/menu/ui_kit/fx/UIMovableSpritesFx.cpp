/*
 * Flies copies of one sprite from a start point to a target. Show and ShowBurst fill the particle
 * list with timings, Play resets the run and prepares one image per particle, and Update moves
 * them each frame until all have landed. Setup must come first, since Update does nothing without
 * a clock. Images are kept between runs and matched to particles by index.
 */
#include "menu/ui_kit/fx/UIMovableSpritesFx.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/core/Clock.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace brevok::Menu {

void UIMovableSpritesFx::Setup(platform::Clock& clock, glm::vec2 iconSize, platform::Random random) {
    _clock = &clock;
    _iconSize = iconSize;
    _random = std::move(random);
}

void UIMovableSpritesFx::Show(glm::vec2 start, glm::vec2 target, float rate, const std::string& sprite,
                              float duration, float lifetime) {
    _particles.clear();
    // A rate of 10 over 0.5 seconds gives 5 sprites. A product that rounds to zero or below still
    // gives one, so a stream always has a landing to report.
    const int count = std::max(1, static_cast<int>(std::lround(rate * duration)));
    for (int i = 0; i < count; ++i) {
        Particle particle;
        // Starts are spread evenly, the last one before the duration ends: 5 sprites over 0.5
        // seconds leave at 0, 0.1, 0.2, 0.3 and 0.4.
        particle.delay = count > 1 ? duration * static_cast<float>(i) / static_cast<float>(count) : 0.0f;
        particle.lifetime = lifetime;
        _particles.push_back(particle);
    }
    Play(start, target, sprite);
}

void UIMovableSpritesFx::ShowBurst(glm::vec2 start, glm::vec2 target, int amount, const std::string& sprite) {
    _particles.clear();
    for (int i = 0; i < std::max(amount, 0); ++i) {
        Particle particle;
        // All leave together, so the random extra of up to 0.25 seconds is what spreads the
        // landings.
        particle.lifetime = DefaultLifetime + _random.Range(0.0f, 0.25f);
        _particles.push_back(particle);
    }
    Play(start, target, sprite);
}

void UIMovableSpritesFx::Play(glm::vec2 start, glm::vec2 target, const std::string& sprite) {
    _start = start;
    _target = target;
    _elapsed = 0.0f;
    _finished = 0;
    for (std::size_t i = 0; i < _particles.size(); ++i) {
        _particles[i].scatter = {_random.Range(-160.0f, 160.0f), _random.Range(-160.0f, 160.0f)};
        platform::Image& image = SpriteAt(i);
        image.SetSpriteName(sprite);
        image.SetPreserveAspect(true);
        // Hidden until Update finds that the particle's delay has passed.
        image.GetGameObject().SetActive(false);
    }
    // After a run of 8 sprites, a run of 3 must hide images 3 to 7, which Update no longer visits.
    for (std::size_t i = _particles.size(); i < _sprites.size(); ++i) {
        if (platform::Image* image = _sprites[i].Get()) {
            image->GetGameObject().SetActive(false);
        }
    }
    _playing = !_particles.empty();
    if (!_playing) {
        // Nothing flies, so nothing would ever land: the effect ends at once.
        FirstParticleFinished.Invoke();
        AllParticlesFinished.Invoke();
    }
}

// Grows the image list until the index exists, so later runs reuse what earlier ones created.
platform::Image& UIMovableSpritesFx::SpriteAt(std::size_t index) {
    while (_sprites.size() <= index) {
        platform::GameObject& object = GetGameObject().GetScene().CreateObject("sprite", &GetGameObject());
        auto& rect = platform::RectTransform::Of(object);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta(_iconSize);
        auto& image = object.AddComponent<platform::Image>();
        image.SetRaycastTarget(false);
        _sprites.emplace_back(&image);
    }
    return *_sprites[index].Get();
}

void UIMovableSpritesFx::Update() {
    if (!_playing || _clock == nullptr) {
        return;
    }
    _elapsed += _clock->UnscaledDeltaTime();
    for (std::size_t i = 0; i < _particles.size(); ++i) {
        Particle& particle = _particles[i];
        if (particle.finished) {
            continue;
        }
        platform::Image* image = _sprites[i].Get();
        const float local = _elapsed - particle.delay;
        if (local < 0.0f) {
            continue;
        }
        // The floor of 0.01 prevents a division by zero, and the clamp stops a long frame from
        // carrying the sprite past its target.
        const float t = std::clamp(local / std::max(particle.lifetime, 0.01f), 0.0f, 1.0f);
        if (image != nullptr) {
            image->GetGameObject().SetActive(t < 1.0f);
            const float eased = platform::EaseValue(platform::Ease::InOutQuad, t);
            // The sine is zero at both ends, so the swing bends the path but not its start or
            // landing. From (0, 0) to (100, 0) with scatter (40, -80), the sprite is at (90, -80)
            // when t is 0.5.
            const glm::vec2 swing = particle.scatter * std::sin(std::numbers::pi_v<float> * t);
            platform::RectTransform::Of(image->GetGameObject())
                .SetPosition(_start + (_target - _start) * eased + swing);
            const float scale = 1.0f - 0.3f * t;
            image->GetGameObject().GetTransform().SetLocalScale({scale, scale});
        }
        // Counted even when the image is gone, or the run would never finish.
        if (t >= 1.0f) {
            particle.finished = true;
            if (++_finished == 1) {
                FirstParticleFinished.Invoke();
            }
            if (_finished == static_cast<int>(_particles.size())) {
                // Cleared before the event so that a handler can start the next run. The return
                // matters too, as such a handler replaces the particles this loop walks.
                _playing = false;
                AllParticlesFinished.Invoke();
                return;
            }
        }
    }
}

}  // namespace brevok::Menu
