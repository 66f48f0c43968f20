// An orchestrator module that pulses its node's scale: after delay it scales to scaleFactor and back
// over duration each way, loopsCount times (any negative count: for ever), then waits delay and
// pulses again. PLAY_ANIMATION starts it; with autoPlayOnStart it starts on its first frame. Fields:
// "autoPlayOnStart", "scaleFactor", "duration", "delay", "loopsCount" (default -1), "scaleEase".
#pragma once

#include <string>

#include "menu/ui_kit/BaseUIOrchestratorModule.h"

namespace platform {
class ComponentRegistry;
}

namespace brevok::OfferSystem::UI {

class UIRepeatableScaleChanger final : public UIKit::BaseUIOrchestratorModule {
public:
    static void Register(platform::ComponentRegistry& registry);

    void PlayScaleAnimation();

protected:
    void Start() override;
    void OnDestroy() override;
    void PlayAnimation() override { PlayScaleAnimation(); }

private:
    bool _autoPlayOnStart = false;
    float _scaleFactor = 1.1f;
    float _duration = 0.5f;
    float _delay = 0.0f;
    int _loopsCount = -1;
    std::string _scaleEase = "InOutSine";
};

}  // namespace brevok::OfferSystem::UI
