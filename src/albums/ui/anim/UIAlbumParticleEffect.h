// A small burst effect of the album screens: its object pops in from scale 0 to full size while its
// canvas group fades from opaque to clear over its lifetime, then LastParticleFinished is raised.
// Replaying restarts it. Runs on the UI's tweens in scaled time. Template fields: "lifetime"
// (seconds), "peakScale".
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/Tween.h"

namespace platform::di {
class ComponentInjectors;
}

namespace brevok::App::Albums::UI {

class UIAlbumParticleEffect final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Play();
    [[nodiscard]] bool IsPlaying() const;

    platform::Event<> LastParticleFinished;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    // complete: jump to the end (reporting it) instead of stopping where it stands.
    void Stop(bool complete);

    float _lifetime = 0.4f;
    float _peakScale = 1.2f;
    platform::Tween _scaleTween;
    platform::Tween _fadeTween;
};

}  // namespace brevok::App::Albums::UI
