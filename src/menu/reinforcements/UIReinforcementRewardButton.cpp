/*
 * Turns a click into one rewarded ad request and reports its course through events.
 * RewardPreparationStarted comes first; RewardRequested follows on success, and RewardIssued
 * closes the request with the result. A second click is ignored until the running request has
 * ended.
 */
#include "menu/reinforcements/UIReinforcementRewardButton.h"

#include "menu/reinforcements/IReinforcementRewardedAds.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace brevok::Menu {

void UIReinforcementRewardButton::Register(platform::ComponentRegistry& registry,
                                           platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIReinforcementRewardButton>(registry, "UIReinforcementRewardButton")
        .Field("placement", &UIReinforcementRewardButton::_placement);
}

void UIReinforcementRewardButton::Construct(IReinforcementRewardedAds& ads) {
    _ads = &ads;
}

void UIReinforcementRewardButton::Awake() {
    if (auto* button = GetGameObject().GetComponent<platform::Button>()) {
        _button = platform::Ref<platform::Button>(*button);
        _clicked = button->Clicked.Subscribe([this] { RequestReward(); });
    }
}

void UIReinforcementRewardButton::OnDestroy() {
    *_alive = false;
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

void UIReinforcementRewardButton::RequestReward() {
    if (_isClickBlocked || _isRequesting) {
        return;
    }
    // Raised before the event and the ad call, since the answer may come at once and OnAdEnded has
    // to lower it again.
    _isRequesting = true;
    RewardPreparationStarted.Invoke();
    // With no ads bound the request still ends as a failure, so listeners that paused on the first
    // event can resume.
    if (_ads == nullptr) {
        OnAdEnded(false);
        return;
    }
    // The answer may come after the popup is gone.
    std::weak_ptr<bool> alive = _alive;
    _ads->ShowRewarded(_placement, [this, alive](bool success) {
        // A missing or false flag means this button is destroyed, so the answer is dropped without
        // touching its members.
        if (auto live = alive.lock(); live && *live) {
            OnAdEnded(success);
        }
    });
}

void UIReinforcementRewardButton::OnAdEnded(bool success) {
    // Cleared before the listeners run, so they see a button that has no request open.
    _isRequesting = false;
    if (success) {
        RewardRequested.Invoke();
    }
    RewardIssued.Invoke(success);
}

}  // namespace brevok::Menu
