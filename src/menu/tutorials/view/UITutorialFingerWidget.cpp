/*
 * Places the finger and runs its animation in two stages: a one-time intro whose completion starts
 * an endless loop. Both sequences carry this widget as their target, which is how StopAnimation
 * finds and kills whichever is running. StartAnimation begins with StopAnimation, so a restart
 * never leaves two animations driving the same container.
 */
#include "menu/tutorials/view/UITutorialFingerWidget.h"
#include "menu/tutorials/view/UISyncRectTransforms.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Dravik::Tutorials {

void UITutorialFingerWidget::Register(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    injectors.Register<UITutorialFingerWidget>(registry, "UITutorialFingerWidget")
        .Field("animationId", &UITutorialFingerWidget::_animationId)
        .Field("rectTransform", &UITutorialFingerWidget::_rectTransform)
        .Field("container", &UITutorialFingerWidget::_container)
        .Field("canvasGroup", &UITutorialFingerWidget::_canvasGroup)
        .Field("delay", &UITutorialFingerWidget::_delay)
        .Field("startSize", &UITutorialFingerWidget::_startSize)
        .Field("startTargetSize", &UITutorialFingerWidget::_startTargetSize)
        .Field("targetSize", &UITutorialFingerWidget::_targetSize)
        .Field("startDuration", &UITutorialFingerWidget::_startDuration)
        .Field("duration", &UITutorialFingerWidget::_duration)
        .Field("rotation", &UITutorialFingerWidget::_rotation)
        .Field("loopDelay", &UITutorialFingerWidget::_loopDelay);
}

// Each negative axis flips the art on that axis: DOWN_RIGHT gives {-1, -1}, both flips at once.
// UP_LEFT and any unlisted value leave it as drawn.
glm::vec2 UITutorialFingerWidget::MirrorScale(ETutorialFingerPosition position) {
    switch (position) {
        case ETutorialFingerPosition::UP_RIGHT:
            return {-1.0f, 1.0f};
        case ETutorialFingerPosition::DOWN_RIGHT:
            return {-1.0f, -1.0f};
        case ETutorialFingerPosition::DOWN_LEFT:
            return {1.0f, -1.0f};
        default:
            return {1.0f, 1.0f};
    }
}

void UITutorialFingerWidget::Activate(const HighlightData& highlightData) {
    StartAnimation();
    platform::RectTransform* rect = _rectTransform.Get();
    if (rect == nullptr) {
        rect = &platform::RectTransform::Of(GetGameObject());
    }
    if (platform::RectTransform* point = highlightData.FingerPoint()) {
        UISyncRectTransforms::CenterOn(*rect, point->WorldRect().Center());
    } else {
        rect->GetTransform().SetLocalPosition({0.0f, 0.0f});
    }
    // Written on every activation, so a reused widget loses the mirroring of its previous
    // highlight.
    rect->GetTransform().SetLocalScale(MirrorScale(highlightData.FingerPosition()));
}

void UITutorialFingerWidget::StartAnimation() {
    // Runs before the null checks, so an old animation ends even if the new one cannot start. It
    // also leaves alpha at 0, which keeps the finger invisible through the delay.
    StopAnimation();
    platform::RectTransform* container = _container.Get();
    platform::CanvasGroup* group = _canvasGroup.Get();
    if (_tweens == nullptr || container == nullptr || group == nullptr) {
        return;
    }
    container->SetSizeDelta({_startSize, _startSize});
    platform::Sequence intro = _tweens->NewSequence();
    intro.AppendInterval(_delay)
        .Append(FadeTo(1.0f, _startDuration))
        .Join(SizeTo(_startTargetSize, _startDuration));
    // With the default fields the finger waits 1.5 s, then fades in and shrinks from 200 to 20
    // together in 0.3 s, so the loop starts after about 1.8 s.
    intro.SetTarget(this).SetUpdate(true).OnComplete([this] { StartLoop(); });
}

void UITutorialFingerWidget::StartLoop() {
    platform::RectTransform* container = _container.Get();
    if (_tweens == nullptr || container == nullptr) {
        return;
    }
    platform::Sequence loop = _tweens->NewSequence();
    // Each Join runs beside the Append before it, so size and turn move together. A round ends at
    // _startTargetSize and rotation 0, the pose it began with, so the repeat shows no jump; with
    // the defaults it lasts 2 + 2 + 0 = 4 s.
    loop.Append(SizeTo(_targetSize, _duration))
        .Join(RotateTo(_rotation, _duration))
        .Append(SizeTo(_startTargetSize, _duration))
        .Join(RotateTo(0.0f, _duration))
        .AppendInterval(_loopDelay);
    loop.SetTarget(this).SetUpdate(true).SetLoops(-1);
}

void UITutorialFingerWidget::StopAnimation() {
    if (_tweens != nullptr) {
        // Killed without completing, so the intro's OnComplete does not run and StartLoop cannot
        // begin a new loop during a stop.
        _tweens->Kill(this, false);
    }
    if (platform::RectTransform* container = _container.Get()) {
        container->SetSizeDelta({0.0f, 0.0f});
        container->GetTransform().SetLocalRotation(0.0f);
    }
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0.0f);
    }
}

}  // namespace Dravik::Tutorials
