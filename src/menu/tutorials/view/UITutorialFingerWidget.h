// The pointing finger: waits, fades in while shrinking from startSize to startTargetSize, then
// loops without end: grow to targetSize while turning to rotation, shrink back while turning back,
// pause loopDelay. It sits on the highlight's finger point (or the animator's centre) and is
// mirrored by the side it comes from; the art is drawn as UP_LEFT. Main thread only.
#pragma once

#include <glm/vec2.hpp>

#include "menu/tutorials/view/UIBaseTutorialWidget.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiFwd.h"

namespace Dravik::Tutorials {

class UITutorialFingerWidget final : public UIBaseTutorialWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    UITutorialFingerWidget() { _animationId = ETutorialAnimationId::FINGER; }

    void StartAnimation() override;
    void StopAnimation() override;
    void Activate(const HighlightData& highlightData) override;

    // The local scale that mirrors the UP_LEFT art to come from position.
    [[nodiscard]] static glm::vec2 MirrorScale(ETutorialFingerPosition position);

protected:
    [[nodiscard]] platform::CanvasGroup* Group() const override { return _canvasGroup.Get(); }
    [[nodiscard]] platform::RectTransform* Container() const override { return _container.Get(); }

private:
    void StartLoop();

    platform::Ref<platform::RectTransform> _rectTransform;
    platform::Ref<platform::RectTransform> _container;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    float _delay = 1.5f;
    float _startSize = 200.0f;
    float _startTargetSize = 20.0f;
    float _targetSize = 50.0f;
    float _startDuration = 0.3f;
    float _duration = 2.0f;
    float _rotation = 0.0f;
    float _loopDelay = 0.0f;
};

}  // namespace Dravik::Tutorials
