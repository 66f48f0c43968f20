// One flying-sprites effect on the UI: copies of one sprite leave a start point, swing out a little
// and land on a target point, either as a stream (a rate per second over the emission duration) or
// as one burst. It reports the landing of the first and of the last sprite. Runs in unscaled time,
// so it flies while the game is paused. Made and pooled by the currency collector.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Event.h"
#include "platform/core/Random.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Clock;
class Image;
}  // namespace platform

namespace brevok::Menu {

class UIMovableSpritesFx final : public platform::Component {
public:
    static constexpr float DefaultDuration = 0.5f;
    static constexpr float DefaultLifetime = 0.7f;

    // The clock it flies by, the sprites' size and the generator of their spread (one of the app's).
    void Setup(platform::Clock& clock, glm::vec2 iconSize, platform::Random random);

    // A stream of rate sprites per second for duration seconds, each flying lifetime seconds.
    void Show(glm::vec2 start, glm::vec2 target, float rate, const std::string& sprite,
              float duration = DefaultDuration, float lifetime = DefaultLifetime);
    // amount sprites at once.
    void ShowBurst(glm::vec2 start, glm::vec2 target, int amount, const std::string& sprite);

    [[nodiscard]] int EmittedCount() const { return static_cast<int>(_particles.size()); }
    [[nodiscard]] bool IsPlaying() const { return _playing; }

    platform::Event<> FirstParticleFinished;
    platform::Event<> AllParticlesFinished;

protected:
    void Update() override;

private:
    struct Particle {
        float delay = 0.0f;
        float lifetime = 0.0f;
        glm::vec2 scatter{0.0f};
        bool finished = false;
    };

    void Play(glm::vec2 start, glm::vec2 target, const std::string& sprite);
    platform::Image& SpriteAt(std::size_t index);

    platform::Clock* _clock = nullptr;
    glm::vec2 _iconSize{72.0f, 72.0f};
    glm::vec2 _start{0.0f};
    glm::vec2 _target{0.0f};
    std::vector<Particle> _particles;
    std::vector<platform::Ref<platform::Image>> _sprites;
    platform::Random _random;
    float _elapsed = 0.0f;
    int _finished = 0;
    bool _playing = false;
};

}  // namespace brevok::Menu
