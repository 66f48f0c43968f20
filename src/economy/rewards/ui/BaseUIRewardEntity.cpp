/*
 * Runs a pooled card's show from start to end. Show binds the animation component on first use,
 * then either starts it and lets its completion event raise the card's events, or raises them at
 * once when the object has no such component. Both paths keep one order: ShowFinished, FXRequested
 * if asked, then the subclass hook.
 */
#include "economy/rewards/ui/BaseUIRewardEntity.h"

#include "economy/rewards/ui/UICardAnimationController.h"
#include "platform/scene/GameObject.h"

namespace project::Rewards {

void BaseUIRewardEntity::BindAnimation() {
    // Pooled cards are shown repeatedly, and a second subscription would raise ShowFinished twice
    // per show.
    if (_uiCardAnimationController.Get() != nullptr) {
        return;
    }
    UICardAnimationController* animation = GetGameObject().GetComponent<UICardAnimationController>();
    _uiCardAnimationController = platform::Ref<UICardAnimationController>(animation);
    if (animation != nullptr) {
        _completed = animation->ShowAnimationCompleted.Subscribe([this] {
            ShowFinished.Invoke(*this);
            if (_fxRequested) {
                FXRequested.Invoke();
            }
            OnAnimationCompletedInternal();
        });
    }
}

void BaseUIRewardEntity::Show(bool fxRequested, float speed) {
    BindAnimation();
    // Set before the animation starts, because the completion handler reads this field when it
    // runs.
    _fxRequested = fxRequested;
    _animationSpeed = speed;
    if (UICardAnimationController* animation = _uiCardAnimationController.Get()) {
        animation->Show(speed);
    } else {
        ShowFinished.Invoke(*this);
        if (_fxRequested) {
            FXRequested.Invoke();
        }
        OnAnimationCompletedInternal();
    }
}

void BaseUIRewardEntity::SetAnimationSpeed(float speed) {
    _animationSpeed = speed;
    if (UICardAnimationController* animation = _uiCardAnimationController.Get()) {
        animation->SetAnimationSpeed(speed);
    }
}

void BaseUIRewardEntity::OnDespawned() {
    // Outside subscribers go, while the card's own subscription to its animation stays for the
    // next spawn.
    FXRequested.Clear();
    ShowFinished.Clear();
    InternalDespawn();
}

void BaseUIRewardEntity::OnDestroy() {
    if (UICardAnimationController* animation = _uiCardAnimationController.Get()) {
        animation->ShowAnimationCompleted.Unsubscribe(_completed);
    }
}

}  // namespace project::Rewards
