/*
 * Moves a card through hidden, showing and shown by means of two flags: ShowAsync sets _isShowing,
 * and OnAnimationCompleted trades it for _isShowCompleted. Setup has to come before ShowAsync,
 * because it makes the subscription through which the animation's end arrives. Setup, OnDisable
 * and OnDestroy share Unsubscribe, so a card can be reused without keeping listeners of its
 * previous showing.
 */
#include "skins/boosters/screen/UIBoosterCard.h"

#include "economy/rewards/ui/UICardAnimationController.h"
#include "platform/scene/GameObject.h"
#include "skins/boosters/screen/BoosterAnimatorSpeedController.h"

namespace brevok::Boosters {

project::Rewards::UICardAnimationController* UIBoosterCard::AnimationController() {
    if (_uiCardAnimationController.Get() == nullptr) {
        _uiCardAnimationController = platform::Ref<project::Rewards::UICardAnimationController>(
            GetGameObject().GetComponent<project::Rewards::UICardAnimationController>());
    }
    return _uiCardAnimationController.Get();
}

void UIBoosterCard::Setup(const BoosterCardInfo& /*info*/, BoosterAnimatorSpeedController& speedController) {
    // Must run before the two subscription ids below are overwritten; once an id is lost its
    // handler can no longer be removed, and a reused card would react twice.
    Unsubscribe();
    ClearInternal();
    _isShowing = false;
    _isShowCompleted = false;
    _boosterAnimatorSpeedController = platform::Ref<BoosterAnimatorSpeedController>(speedController);
    _speedChanged = speedController.SpeedMultiplierChanged.Subscribe([this](float factor) {
        if (project::Rewards::UICardAnimationController* animation = AnimationController()) {
            animation->SetAnimationSpeed(factor);
        }
    });
    if (project::Rewards::UICardAnimationController* animation = AnimationController()) {
        // Hides the card until it is shown.
        animation->Setup();
        _animationCompleted = animation->ShowAnimationCompleted.Subscribe([this] { OnAnimationCompleted(); });
    }
}

float UIBoosterCard::SpeedScaleFactor() const {
    const BoosterAnimatorSpeedController* speed = _boosterAnimatorSpeedController.Get();
    return speed != nullptr ? speed->BoostCoefficient() : BoosterAnimatorSpeedController::DEFAULT_BOOST_COEFFICIENT;
}

void UIBoosterCard::ShowAsync() {
    _isShowing = true;
    _isShowCompleted = false;
    OnShowStarted();
    if (project::Rewards::UICardAnimationController* animation = AnimationController()) {
        animation->Show(SpeedScaleFactor());
        return;
    }
    OnAnimationCompleted();
}

void UIBoosterCard::OnAnimationCompleted() {
    // An end that arrives while no show is running is ignored, so ShowCompleted is raised at most
    // once for each ShowAsync.
    if (!_isShowing) {
        return;
    }
    // The flags change before the hook and the event, so a listener that asks IsShowCompleted
    // already gets true.
    _isShowing = false;
    _isShowCompleted = true;
    OnShowCompleted();
    ShowCompleted.Invoke();
}

void UIBoosterCard::Unsubscribe() {
    if (BoosterAnimatorSpeedController* speed = _boosterAnimatorSpeedController.Get()) {
        speed->SpeedMultiplierChanged.Unsubscribe(_speedChanged);
    }
    // Reads the field instead of calling AnimationController(), so tearing down never looks up a
    // component merely to unsubscribe from it.
    if (project::Rewards::UICardAnimationController* animation = _uiCardAnimationController.Get()) {
        animation->ShowAnimationCompleted.Unsubscribe(_animationCompleted);
    }
    _speedChanged = 0;
    _animationCompleted = 0;
    _boosterAnimatorSpeedController = {};
}

void UIBoosterCard::OnDisable() {
    Unsubscribe();
    _isShowing = false;
    ClearInternal();
}

void UIBoosterCard::OnDestroy() {
    Unsubscribe();
}

}  // namespace brevok::Boosters
