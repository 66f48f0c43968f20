// Reports the end of a particle effect: Stopped is raised when the effect has stopped and
// neither it nor its child effects has a live particle left, while this component is active
// and enabled.
//
// The effect (the emitter drawn on this object) and its children are given with
// SetParticleSystem. A stop reported while a child still shows particles, or while the
// component is disabled, raises nothing; a child that stops after the effect reports too, so
// the end is seen whichever emitter finishes last, and Stopped comes at most once a frame.
// The handler and its emitters may be destroyed in either order: an emitter that is gone
// counts as finished and is never touched again. Lives as its object does; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Event.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Component.h"

namespace app {

class ParticleSystemEventsHandler final : public platform::Component {
public:
    // Watches particleSystem's stop, replacing earlier emitters; children count towards "still alive".
    void SetParticleSystem(platform::ParticleEmitter& particleSystem,
                           std::span<platform::ParticleEmitter* const> children = {});

    // True while the effect or a child has particles or still emits.
    [[nodiscard]] bool IsAlive() const;

    platform::Event<> Stopped;

protected:
    void OnDestroy() override { Release(); }

private:
    struct Link;
    struct Watched {
        platform::ParticleEmitter* emitter = nullptr;
        platform::SubscriptionId subscription = 0;
        // Expires when the emitter is destroyed (its event drops the relay).
        std::weak_ptr<Link> link;
    };

    void Watch(platform::ParticleEmitter& emitter);
    void Release();
    void OnParticleSystemStopped();

    std::vector<Watched> _watched;
    std::int64_t _lastStoppedFrame = -1;
};

}  // namespace app
