// A small particle image for the UI: a queue of bursts (each some particles at a time after Play),
// every particle flying from the image's own position to a target over its lifetime with a little
// swing. It raises ParticleFinished as each particle lands and LastParticleFinished once every
// burst has been released and every particle has landed (at the first frame after Play when the
// queue is empty). Runs on unscaled time, so it flies while the game is paused. Sprites are child
// images made as needed and reused. Template fields: "sprite", "duration" (the emission time the
// owner spreads its bursts over), "lifetime", "size", "swing".
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Clock;
class ComponentRegistry;
class Image;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace Dravik::Quests {

class UIQuestParticleImage final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(platform::Clock& clock);

    [[nodiscard]] float Duration() const { return _duration; }
    // The world point particles fly to.
    void SetTarget(glm::vec2 worldTarget) { _target = worldTarget; }
    void ClearBursts() { _bursts.clear(); }
    void AddBurst(float time, int count);
    // Drops every particle in flight without raising anything and stops.
    void Clear();
    // Starts releasing the queued bursts from now.
    void Play();

    [[nodiscard]] bool IsPlaying() const { return _playing; }
    [[nodiscard]] int ParticlesInFlight() const;

    platform::Event<> ParticleFinished;
    platform::Event<> LastParticleFinished;

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Burst {
        float time = 0.0f;
        int count = 0;
        bool released = false;
    };
    struct Particle {
        float born = 0.0f;
        float side = 1.0f;
        bool flying = false;
    };

    platform::Image& SpriteAt(std::size_t index);
    void Release(int count);

    std::string _sprite = "images/ui/star.png";
    float _duration = 0.8f;
    float _lifetime = 0.5f;
    glm::vec2 _size{56.0f, 56.0f};
    float _swing = 80.0f;
    platform::Clock* _clock = nullptr;
    glm::vec2 _start{0.0f};
    glm::vec2 _target{0.0f};
    std::vector<Burst> _bursts;
    std::vector<Particle> _particles;
    std::vector<platform::Ref<platform::Image>> _sprites;
    float _elapsed = 0.0f;
    bool _playing = false;
};

}  // namespace Dravik::Quests
