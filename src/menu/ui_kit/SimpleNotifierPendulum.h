// Swings an icon back and forth around its rest angle to draw attention. StartFx swings it
// +-halfRotation forever (yoyo, pendulumEase, duration per swing); StartFx(delay, beats) turns it
// out in 0.2 s, swings 2 x beats times, turns back upright in 0.2 s and waits delay, forever. StopFx
// kills the swing and sets the rotation upright. It starts by itself on its first frame when
// autoStart. Template fields: halfRotation (degrees), duration, autoStart, ignoreTimescale, pendulumEase.
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
class TweenManager;
}  // namespace platform

namespace brevok::UIKit {

class SimpleNotifierPendulum final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    void StartFx();
    void StartFx(float delay, int beats);
    void StopFx();

protected:
    void Start() override;
    void OnDisable() override;

private:
    [[nodiscard]] platform::TweenManager* Tweens() const;

    float _halfRotation = 10.0f;
    float _duration = 1.0f;
    bool _autoStart = true;
    bool _isIgnoreTimescale = false;
    std::string _pendulumEase = "OutQuad";
};

}  // namespace brevok::UIKit
