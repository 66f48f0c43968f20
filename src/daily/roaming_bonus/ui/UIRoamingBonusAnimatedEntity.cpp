/*
 * Runs one appearance from Show to self-destruction. A tap, the end of the time on screen, a
 * cancel of the caller's token and OnDestroy all lead into Complete, and the first to arrive
 * decides the result. Complete cancels the linked token held by the timer and the drone
 * controller, then starts the hide animation and fulfils the task that Show returned. A second
 * source, _life, tells the hide animation that the entity is already being destroyed.
 */
#include "daily/roaming_bonus/ui/UIRoamingBonusAnimatedEntity.h"

#include "daily/roaming_bonus/config/RoamingBonusConfigs.h"
#include "daily/roaming_bonus/ui/UIRoamingBonusDroneController.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace brevok::RoamingBonus::UI {

void UIRoamingBonusAnimatedEntity::Register(platform::ComponentRegistry& registry,
                                            platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRoamingBonusAnimatedEntity>(registry, "UIRoamingBonusAnimatedEntity")
        .Field("button", &UIRoamingBonusAnimatedEntity::_button)
        .Field("droneController", &UIRoamingBonusAnimatedEntity::_droneController)
        .Field("canvasGroup", &UIRoamingBonusAnimatedEntity::_canvasGroup)
        .Field("drone", &UIRoamingBonusAnimatedEntity::_drone)
        .Field("hideDelay", &UIRoamingBonusAnimatedEntity::_hideDelay);
}

void UIRoamingBonusAnimatedEntity::Construct(const RoamingBonusCommonDataConfig& config,
                                             platform::TweenManager& tweens) {
    _config = &config;
    _tweens = &tweens;
}

void UIRoamingBonusAnimatedEntity::Awake() {
    if (platform::Button* button = _button.Get()) {
        _clicked = button->Clicked.Subscribe([this] { Complete(true); });
    }
}

void UIRoamingBonusAnimatedEntity::OnDestroy() {
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
    // _life is canceled before Complete, so that HideAndDestroyAsync returns at once and starts no
    // tween on an entity that is going away; a caller still waiting on Show gets false.
    _life.Cancel();
    Complete(false);
    _canceled = {};
}

platform::Task<bool> UIRoamingBonusAnimatedEntity::Show(platform::CancellationToken token) {
    _linked = std::make_unique<platform::CancellationTokenSource>(
        platform::CancellationTokenSource::CreateLinkedTokenSource({token}));
    // A token canceled beforehand ends the show here, before the drone or the timer starts.
    if (token.IsCancellationRequested()) {
        Complete(false);
        return _result.Task();
    }
    _canceled = token.Register([this] { Complete(false); });
    if (UIRoamingBonusDroneController* drone = _droneController.Get()) {
        drone->Show(_linked->Token());
    }
    const float moveTime = _config != nullptr ? _config->MoveTimeSeconds() : 0.0f;
    WaitForCompleteAnimationByDuration(moveTime, _linked->Token()).Forget();
    return _result.Task();
}

platform::Task<void> UIRoamingBonusAnimatedEntity::WaitForCompleteAnimationByDuration(
    float seconds, platform::CancellationToken token) {
    co_await platform::Delay(seconds, platform::DelayType::Scaled, token);
    // After a tap this call does nothing, as _completed is already set.
    Complete(false);
}

void UIRoamingBonusAnimatedEntity::Complete(bool tapped) {
    if (_completed) {
        return;
    }
    // Set before the cancel below: whatever that cancel wakes may call Complete(false) again,
    // which then returns at once, and a tap still gives true.
    _completed = true;
    if (platform::Button* button = _button.Get()) {
        button->SetInteractable(false);
    }
    if (_linked) {
        _linked->Cancel();
    }
    HideAndDestroyAsync(_life.Token());
    _result.TrySetResult(tapped);
}

void UIRoamingBonusAnimatedEntity::HideAndDestroyAsync(const platform::CancellationToken& token) {
    if (token.IsCancellationRequested() || _tweens == nullptr) {
        return;
    }
    platform::CanvasGroup* group = _canvasGroup.Get();
    if (group != nullptr) {
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
    if (platform::RectTransform* drone = _drone.Get()) {
        platform::UiTween::Scale(*_tweens, drone->GetGameObject().GetTransform(), {0.0f, 0.0f}, _hideDelay)
            .SetEase(platform::Ease::OutBack);
    }
    // The token is copied, because the fade outlives this call and the parameter is only a
    // reference. Once OnDestroy has canceled it, a killed fade does not destroy the object a
    // second time.
    auto destroy = [this, token] {
        if (!token.IsCancellationRequested()) {
            platform::Destroy(GetGameObject());
        }
    };
    if (group != nullptr) {
        platform::UiTween::Fade(*_tweens, *group, 0.0f, _hideDelay).OnKill(destroy);
    } else {
        destroy();
    }
}

}  // namespace brevok::RoamingBonus::UI
