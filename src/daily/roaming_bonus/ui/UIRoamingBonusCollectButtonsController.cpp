/*
 * Shows the one collect button that fits the cost type and reports a collect once per Setup. Setup
 * picks the button and must come before the show, as OnShowFinished takes its delay from the type
 * stored there. OnShowStarted puts the container into its hidden start pose and OnShowFinished
 * animates it from there. Both buttons' handlers end in Complete, where _completed lets only the
 * first collect through.
 */
#include "daily/roaming_bonus/ui/UIRoamingBonusCollectButtonsController.h"

#include <stdexcept>

#include "menu/rewards/UICommonGetRewardByAdWithSkipitsButtonWidget.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace brevok::RoamingBonus::UI {

namespace {

// Alpha hides the group while the two input flags keep the hidden button from being pressed; a
// group that is not set is passed over.
void SetShown(platform::CanvasGroup* group, bool shown) {
    if (group == nullptr) {
        return;
    }
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
}

}  // namespace

void UIRoamingBonusCollectButtonsController::Register(platform::ComponentRegistry& registry,
                                                      platform::di::ComponentInjectors& injectors) {
    using Self = UIRoamingBonusCollectButtonsController;
    injectors.Register<Self>(registry, "UIRoamingBonusCollectButtonsController")
        .Field("canvasGroup", &Self::_canvasGroup)
        .Field("buttonsContainer", &Self::_buttonsContainer)
        .Field("buttonsStartPositionY", &Self::_buttonsStartPositionY)
        .Field("animationDuration", &Self::_animationDuration)
        .Field("freeButtonCanvasGroup", &Self::_freeButtonCanvasGroup)
        .Field("freeButton", &Self::_freeButton)
        .Field("freeCollectButtonShowDelay", &Self::_freeCollectButtonShowDelay)
        .Field("adButtonCanvasGroup", &Self::_adButtonCanvasGroup)
        .Field("adButton", &Self::_adButton)
        .Field("adsCollectButtonShowDelay", &Self::_adsCollectButtonShowDelay);
}

void UIRoamingBonusCollectButtonsController::Awake() {
    if (platform::Button* free = _freeButton.Get()) {
        _freeClicked = free->Clicked.Subscribe([this] { Complete(); });
    }
    if (Menu::UICommonGetRewardByAdWithSkipitsButtonWidget* ad = _adButton.Get()) {
        _adIssued = ad->RewardIssued.Subscribe([this](bool success) {
            if (success) {
                Complete();
            }
        });
    }
}

void UIRoamingBonusCollectButtonsController::OnDestroy() {
    if (platform::Button* free = _freeButton.Get()) {
        free->Clicked.Unsubscribe(_freeClicked);
    }
    if (Menu::UICommonGetRewardByAdWithSkipitsButtonWidget* ad = _adButton.Get()) {
        ad->RewardIssued.Unsubscribe(_adIssued);
    }
    // The fade and the slide may still be running, and they act on these two targets, so they are
    // killed by target.
    if (_tweens != nullptr) {
        if (platform::CanvasGroup* group = _canvasGroup.Get()) {
            _tweens->Kill(group);
        }
        if (platform::RectTransform* container = _buttonsContainer.Get()) {
            _tweens->Kill(container);
        }
    }
}

void UIRoamingBonusCollectButtonsController::Setup(app::ECostType rewardType) {
    // Checked before anything is written, so a refused type leaves the earlier setup as it was.
    if (rewardType != app::ECostType::FREE && rewardType != app::ECostType::ADS) {
        throw std::out_of_range("rewardType");
    }
    _rewardType = rewardType;
    // Opens the widget for a new collect; SetShown likewise gives back the input that Complete
    // took from the chosen button.
    _completed = false;
    SetShown(_freeButtonCanvasGroup.Get(), rewardType == app::ECostType::FREE);
    SetShown(_adButtonCanvasGroup.Get(), rewardType == app::ECostType::ADS);
}

void UIRoamingBonusCollectButtonsController::OnShowStarted() {
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0.0f);
        group->SetInteractable(false);
    }
    if (platform::RectTransform* container = _buttonsContainer.Get()) {
        // Only y moves to the start, -200 by default; x stays as it is.
        container->SetAnchoredPosition({container->AnchoredPosition().x, _buttonsStartPositionY});
    }
}

void UIRoamingBonusCollectButtonsController::OnShowFinished() {
    const float delay =
        _rewardType == app::ECostType::ADS ? _adsCollectButtonShowDelay : _freeCollectButtonShowDelay;
    platform::CanvasGroup* group = _canvasGroup.Get();
    if (group != nullptr) {
        // Input opens at once, ahead of the fade: by default the fade runs from 0.2 s to 0.5 s
        // after this call.
        group->SetInteractable(true);
    }
    if (_tweens == nullptr) {
        return;
    }
    if (group != nullptr) {
        platform::UiTween::Fade(*_tweens, *group, 1.0f, _animationDuration).SetDelay(delay);
    }
    if (platform::RectTransform* container = _buttonsContainer.Get()) {
        // Same delay and duration as the fade. OutBack carries the container a little past y = 0
        // before it settles there.
        platform::UiTween::AnchorPos(*_tweens, *container, {container->AnchoredPosition().x, 0.0f},
                                     _animationDuration)
            .SetDelay(delay)
            .SetEase(platform::Ease::OutBack);
    }
}

void UIRoamingBonusCollectButtonsController::Complete() {
    if (_completed) {
        return;
    }
    _completed = true;
    for (platform::CanvasGroup* group : {_freeButtonCanvasGroup.Get(), _adButtonCanvasGroup.Get()}) {
        if (group != nullptr) {
            group->SetInteractable(false);
            group->SetBlocksRaycasts(false);
        }
    }
    // Raised last, when the buttons are locked, so a handler that calls Setup again does not have
    // its new state overwritten.
    RewardIssuedCompletedEvent.Invoke();
}

}  // namespace brevok::RoamingBonus::UI
