/*
 * Keeps a wanted visibility and brings a canvas group's alpha to it, 1 for shown and 0 for hidden,
 * at once or through a tween. Awake prepares the fade settings and the group. Both setters share
 * one tween handle and kill the old fade before they set the alpha or start a new one, so two
 * fades never compete over the group.
 */
#include "albums/ui/widgets/UINotifierWidget.h"

#include "albums/ui/anim/UIStickerPackAnimationUtils.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"

namespace brevok::App::Albums::UI {

void UINotifierWidget::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors&) {
    registry.Register<UINotifierWidget>("UINotifierWidget")
        .Field("canvasGroup", &UINotifierWidget::_canvasGroup)
        .Field("duration", &UINotifierWidget::_duration)
        .Field("ease", &UINotifierWidget::_easeName);
}

void UINotifierWidget::Awake() {
    _notifierTweenSettings.Duration = _duration;
    _notifierTweenSettings.Ease = UIStickerPackAnimationUtils::ParseEase(_easeName, platform::Ease::OutQuad,
                                                                         GetGameObject(), "UINotifierWidget");
    if (_canvasGroup.Get() == nullptr) {
        _canvasGroup =
            platform::Ref<platform::CanvasGroup>(GetGameObject().GetComponent<platform::CanvasGroup>());
    }
}

platform::CanvasGroup* UINotifierWidget::Group() const {
    return _canvasGroup.Get();
}

void UINotifierWidget::SetVisible(bool isVisible) {
    _visibilityTween.Kill();
    _visibilityTween = {};
    _isVisible = isVisible;
    if (platform::CanvasGroup* group = Group()) {
        group->SetAlpha(isVisible ? 1.0f : 0.0f);
    }
}

void UINotifierWidget::SetVisibleAnimated(bool isVisible) {
    // _isVisible holds the target, not what the alpha has reached, so asking for the opposite
    // state in mid-fade passes this check and replaces the fade.
    if (isVisible == _isVisible) {
        return;
    }
    _visibilityTween.Kill();
    _visibilityTween = {};
    _isVisible = isVisible;
    platform::CanvasGroup* group = Group();
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    if (group == nullptr) {
        return;
    }
    // OnDisable is what finishes a running fade, so a widget that is already inactive gets the
    // final alpha directly.
    if (ui == nullptr || !IsActiveAndEnabled()) {
        group->SetAlpha(isVisible ? 1.0f : 0.0f);
        return;
    }
    _visibilityTween = platform::UiTween::Fade(ui->Tweens(), *group, isVisible ? 1.0f : 0.0f,
                                               _notifierTweenSettings.Duration)
                           .SetEase(_notifierTweenSettings.Ease)
                           .SetUpdate(false);
}

void UINotifierWidget::OnDisable() {
    // Completing matters: were the alpha left part-way, a later SetVisibleAnimated with the same
    // target would return early and never correct it.
    if (_visibilityTween.IsActive()) {
        _visibilityTween.Kill(true);
    }
    _visibilityTween = {};
}

}  // namespace brevok::App::Albums::UI
