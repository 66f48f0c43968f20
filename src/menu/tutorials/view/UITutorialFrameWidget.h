// The pulsing frame: waits, fades in while shrinking from startSize to startTargetSize, then
// pulses without end from startTargetSize to maxSize with its easing. Main thread only.
#pragma once

#include "menu/tutorials/view/UIBaseTutorialWidget.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/ui/UiFwd.h"

namespace Dravik::Tutorials {

class UITutorialFrameWidget final : public UIBaseTutorialWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    UITutorialFrameWidget() { _animationId = ETutorialAnimationId::FRAME; }

    void StartAnimation() override;
    void StopAnimation() override;

protected:
    [[nodiscard]] platform::CanvasGroup* Group() const override { return _canvasGroup.Get(); }
    [[nodiscard]] platform::RectTransform* Container() const override { return _container.Get(); }

private:
    void StartPulse();

    platform::Ref<platform::RectTransform> _container;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    float _delay = 1.5f;
    float _startSize = 200.0f;
    float _startTargetSize = 20.0f;
    float _maxSize = 50.0f;
    float _startDuration = 0.3f;
    float _duration = 2.0f;
    platform::Ease _ease = platform::Ease::InOutSine;
    bool _stopping = false;
};

}  // namespace Dravik::Tutorials
