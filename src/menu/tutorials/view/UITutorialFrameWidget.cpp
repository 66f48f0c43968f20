/*
 * Runs the frame's one-time intro and then an endless pulse, both tagged with this widget so that
 * StopAnimation can kill them. Stopping completes the running tween, which can call StartPulse
 * from inside the kill; the _stopping flag turns that call away. StartAnimation always stops
 * first, so it can be called again while an animation runs.
 */
#include "menu/tutorials/view/UITutorialFrameWidget.h"

#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Dravik::Tutorials {

void UITutorialFrameWidget::Register(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors& injectors) {
    injectors.Register<UITutorialFrameWidget>(registry, "UITutorialFrameWidget")
        .Field("animationId", &UITutorialFrameWidget::_animationId)
        .Field("container", &UITutorialFrameWidget::_container)
        .Field("canvasGroup", &UITutorialFrameWidget::_canvasGroup)
        .Field("delay", &UITutorialFrameWidget::_delay)
        .Field("startSize", &UITutorialFrameWidget::_startSize)
        .Field("startTargetSize", &UITutorialFrameWidget::_startTargetSize)
        .Field("maxSize", &UITutorialFrameWidget::_maxSize)
        .Field("startDuration", &UITutorialFrameWidget::_startDuration)
        .Field("duration", &UITutorialFrameWidget::_duration)
        .Field("ease", &UITutorialFrameWidget::_ease);
}

void UITutorialFrameWidget::StartAnimation() {
    // Comes before the null checks, so a restart that lacks a part still ends the old animation
    // and hides what is left.
    StopAnimation();
    platform::RectTransform* container = _container.Get();
    platform::CanvasGroup* group = _canvasGroup.Get();
    if (_tweens == nullptr || container == nullptr || group == nullptr) {
        return;
    }
    container->SetSizeDelta({_startSize, _startSize});
    group->SetAlpha(0.0f);
    platform::Sequence intro = _tweens->NewSequence();
    intro.AppendInterval(_delay)
        .Append(FadeTo(1.0f, _startDuration))
        .Join(SizeTo(_startTargetSize, _startDuration));
    // The target set here is what Kill(this, ...) matches; without it the intro would outlive
    // StopAnimation.
    intro.SetTarget(this).SetUpdate(true).OnComplete([this] { StartPulse(); });
}

void UITutorialFrameWidget::StartPulse() {
    platform::RectTransform* container = _container.Get();
    // Completing the intro while stopping must not start a pulse that nothing stops.
    if (_tweens == nullptr || container == nullptr || _stopping) {
        return;
    }
    // From fixes the lower end of the pulse at _startTargetSize, where the intro ended: with the
    // defaults, 20 to 50 in 2 s.
    SizeTo(_maxSize, _duration)
        .From(glm::vec2(_startTargetSize, _startTargetSize))
        .SetEase(_ease)
        .SetLoops(-1)
        .SetUpdate(true)
        .SetTarget(this);
}

void UITutorialFrameWidget::StopAnimation() {
    if (_tweens != nullptr) {
        _stopping = true;
        _tweens->Kill(this, true);
        _stopping = false;
    }
    // The reset has to follow the kill, because completing the intro leaves the container at
    // _startTargetSize and the alpha at 1.
    if (platform::RectTransform* container = _container.Get()) {
        container->SetSizeDelta({0.0f, 0.0f});
    }
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0.0f);
    }
}

}  // namespace Dravik::Tutorials
