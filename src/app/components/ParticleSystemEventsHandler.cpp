/*
 * Subscribes one relay per emitter and, at each reported stop, checks the whole group before
 * raising Stopped. The relay's link is owned by the emitter's event and only observed from here,
 * so an expired link marks an emitter whose pointer must not be used.
 */
#include "app/components/ParticleSystemEventsHandler.h"

#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"

namespace app {

// Held by the relay inside an emitter's Stopped event, so it lives as long as that emitter.
struct ParticleSystemEventsHandler::Link {
    platform::Ref<ParticleSystemEventsHandler> handler;
};

void ParticleSystemEventsHandler::SetParticleSystem(platform::ParticleEmitter& particleSystem,
                                                    std::span<platform::ParticleEmitter* const> children) {
    // Without this, earlier emitters would keep reporting here, and one given again would report
    // twice.
    Release();
    Watch(particleSystem);
    for (platform::ParticleEmitter* child : children) {
        if (child != nullptr) {
            Watch(*child);
        }
    }
}

void ParticleSystemEventsHandler::Watch(platform::ParticleEmitter& emitter) {
    auto link = std::make_shared<Link>(Link{platform::Ref<ParticleSystemEventsHandler>(*this)});
    platform::SubscriptionId id = emitter.Stopped.Subscribe([link] {
        if (ParticleSystemEventsHandler* handler = link->handler.Get()) {
            handler->OnParticleSystemStopped();
        }
    });
    // Stored as a weak pointer: a shared one would keep the link from ever expiring.
    _watched.push_back({&emitter, id, link});
}

bool ParticleSystemEventsHandler::IsAlive() const {
    for (const Watched& watched : _watched) {
        // Tested before the emitter is touched, since its pointer dangles once the link has
        // expired.
        if (!watched.link.expired() &&
            (watched.emitter->IsEmitting() || watched.emitter->ParticleCount() > 0)) {
            return true;
        }
    }
    return false;
}

void ParticleSystemEventsHandler::Release() {
    for (const Watched& watched : _watched) {
        if (!watched.link.expired()) {
            watched.emitter->Stopped.Unsubscribe(watched.subscription);
        }
    }
    _watched.clear();
}

void ParticleSystemEventsHandler::OnParticleSystemStopped() {
    // If the effect stops while a child still shows 5 particles, nothing is raised; the child's
    // own stop brings control back here.
    if (!IsActiveAndEnabled() || IsAlive()) {
        return;
    }
    // The effect and a child finishing in the same frame both report; one Stopped is enough.
    std::int64_t frame = GetScene().Manager().Loop().GetClock().FrameCount();
    if (frame == _lastStoppedFrame) {
        return;
    }
    // Set before Invoke, so a listener that causes another stop in this frame doesn't raise
    // Stopped again.
    _lastStoppedFrame = frame;
    Stopped.Invoke();
}

}  // namespace app
