/*
 * Fades a pulsing container in and out with two independent tweens: _waveTween holds the current
 * fade and _pulseTween the endless scale loop. Show and Hide each kill the other's fade before
 * starting their own, while the pulse runs on until a hide completes or the widget is disabled or
 * destroyed. Where the tween manager or canvas group is missing, both fall back to switching
 * without a fade.
 */
#include "abilities/leader/ui/UIAbilityWaveWidget.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"

namespace brevok::Abilities::UI {

void UIAbilityWaveWidget::Register(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIAbilityWaveWidget>(registry, "UIAbilityWaveWidget")
        .Field("container", &UIAbilityWaveWidget::_container)
        .Field("canvasGroup", &UIAbilityWaveWidget::_canvasGroup)
        .Field("pulseScale", &UIAbilityWaveWidget::_pulseScale)
        .Field("pulseDuration", &UIAbilityWaveWidget::_pulseDuration);
}

void UIAbilityWaveWidget::Awake() {
    HideAtOnce();
}

void UIAbilityWaveWidget::OnDisable() {
    StopTweens();
    HideAtOnce();
}

void UIAbilityWaveWidget::OnDestroy() {
    // Hide's callback captures this, so no tween may outlive the widget.
    StopTweens();
}

void UIAbilityWaveWidget::Show() {
    // Also cancels a running Hide, whose closing callback would otherwise switch the container off
    // again after this Show.
    _waveTween.Kill();
    platform::GameObject* container = _container.Get();
    if (container == nullptr) {
        return;
    }
    container->SetActive(true);
    platform::TweenManager* tweens = Tweens();
    platform::CanvasGroup* group = _canvasGroup.Get();
    if (tweens == nullptr || group == nullptr) {
        // Without tweens the wave appears at full alpha and does not pulse.
        if (group != nullptr) {
            group->SetAlpha(1.0f);
        }
        return;
    }
    _waveTween = platform::UiTween::Fade(*tweens, *group, 1.0f, FadeDuration).SetId(this);
    // A pulse that survived an interrupted Hide is kept, so its scale does not jump. A new one
    // starts from scale 1 and, with the default fields, grows to 1.12 in 0.6 s, then shrinks back
    // in the same time, and so on.
    if (!_pulseTween.IsActive()) {
        container->GetTransform().SetLocalScale(glm::vec2(1.0f));
        _pulseTween = platform::UiTween::Scale(*tweens, container->GetTransform(), glm::vec2(_pulseScale),
                                               _pulseDuration)
                          .SetEase(platform::Ease::InOutSine)
                          .SetLoops(-1, platform::LoopType::Yoyo)
                          .SetId(this);
    }
}

void UIAbilityWaveWidget::Hide() {
    _waveTween.Kill();
    platform::TweenManager* tweens = Tweens();
    platform::CanvasGroup* group = _canvasGroup.Get();
    if (tweens == nullptr || group == nullptr) {
        StopTweens();
        HideAtOnce();
        return;
    }
    platform::Sequence sequence = tweens->NewSequence();
    sequence.SetId(this);
    sequence.Append(platform::UiTween::Fade(*tweens, *group, 0.0f, FadeDuration));
    // The container stays active until the fade is over, so IsShown is still true during it. The
    // pulse is killed here and not at the start of Hide, so the wave keeps moving while it fades.
    sequence.AppendCallback([this] {
        _pulseTween.Kill();
        if (platform::GameObject* container = _container.Get()) {
            container->SetActive(false);
        }
    });
    // Kept in the same handle as Show's fade, so killing _waveTween stops fade and callback
    // together.
    _waveTween = sequence;
}

bool UIAbilityWaveWidget::IsShown() const {
    platform::GameObject* container = _container.Get();
    return container != nullptr && container->ActiveSelf();
}

float UIAbilityWaveWidget::Alpha() const {
    platform::CanvasGroup* group = _canvasGroup.Get();
    return group != nullptr ? group->Alpha() : 0.0f;
}

void UIAbilityWaveWidget::HideAtOnce() {
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        // Show sets no starting alpha, so this zero is what lets the next one fade in from
        // invisible.
        group->SetAlpha(0.0f);
    }
    if (platform::GameObject* container = _container.Get()) {
        container->SetActive(false);
    }
}

void UIAbilityWaveWidget::StopTweens() {
    _waveTween.Kill();
    _pulseTween.Kill();
}

platform::TweenManager* UIAbilityWaveWidget::Tweens() const {
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    return ui != nullptr ? &ui->Tweens() : nullptr;
}

}  // namespace brevok::Abilities::UI
