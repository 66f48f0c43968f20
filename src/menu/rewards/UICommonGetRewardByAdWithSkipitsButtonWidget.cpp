/*
 * Chooses how a press is paid for and keeps the button's look in step with what the player can pay
 * with. Whichever of Construct and OnEnable comes last subscribes to ad state and wallet changes,
 * and each change runs InternalUpdateState. A press announces the preparation, then tries the FREE
 * cost kind, a skip currency unit and a rewarded ad, in that order. All three outcomes leave
 * through RequestReward.
 */
#include "menu/rewards/UICommonGetRewardByAdWithSkipitsButtonWidget.h"

#include "menu/rewards/SkipitProvider.h"
#include "menu/rewards/SkipitsVisualController.h"
#include "menu/seams/MenuEconomySeams.h"
#include "menu/ui_kit/fx/UIFXPlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "services/audio/AudioWrapper.h"
#include "services/vibrations/VibrationsController.h"

namespace brevok::Menu {

// Construct reads placement, itemType, itemId, free and skipitsTemplate once, so values set after
// it don't reach the widget data, the cost kind or the visual controller.
void UICommonGetRewardByAdWithSkipitsButtonWidget::Register(platform::ComponentRegistry& registry,
                                                            platform::di::ComponentInjectors& injectors) {
    using Self = UICommonGetRewardByAdWithSkipitsButtonWidget;
    injectors.Register<Self>(registry, "UICommonGetRewardByAdWithSkipitsButtonWidget")
        .Field("placement", &Self::_placement)
        .Field("itemType", &Self::_itemType)
        .Field("itemId", &Self::_itemId)
        .Field("free", &Self::_free)
        .Field("clickVibration", &Self::_clickVibration)
        .Field("rewardVibration", &Self::_rewardVibration)
        .Field("unavailableTooltip", &Self::_unavailableTooltip)
        .Field("skipitsTemplate", &Self::_uiAnimatedSkipitsTemplate);
}

// Constructor and destructor are defined here because the unique_ptr member needs the complete
// SkipitsVisualController type to delete it; the header only declares that class.
UICommonGetRewardByAdWithSkipitsButtonWidget::UICommonGetRewardByAdWithSkipitsButtonWidget() = default;
UICommonGetRewardByAdWithSkipitsButtonWidget::~UICommonGetRewardByAdWithSkipitsButtonWidget() = default;

void UICommonGetRewardByAdWithSkipitsButtonWidget::Construct(
    SkipitProvider& skipitProvider, IMenuWallet& currencies, IMenuRewardedAds& ads, UIFXPlayer& uiFxPlayer,
    Dravik::Vibrations::VibrationsController& vibrations, platform::TweenManager& tweens) {
    ConstructBase(vibrations);
    _skipitProvider = &skipitProvider;
    _adsRewardsService = &ads;
    _currencies = &currencies;
    // Data the owner assigned before injection wins; the serialized fields are used only while
    // both placement and item id are empty.
    if (WidgetData.Placement().empty() && WidgetData.ItemId().empty()) {
        WidgetData = AdPlacementWidgetData(_placement, _itemType, _itemId);
    }
    if (_free) {
        _rewardCostType = app::ECostType::FREE;
    }
    platform::GameObject& root = GetGameObject();
    if (platform::GameObject* free = root.Find("free")) {
        platform::CanvasGroup* group = free->GetComponent<platform::CanvasGroup>();
        _freeButtonContainers = platform::Ref<platform::CanvasGroup>(
            group != nullptr ? group : &free->AddComponent<platform::CanvasGroup>());
    }
    if (platform::GameObject* icon = root.Find("ad/skipit")) {
        _skipitRectTransform = platform::Ref<platform::RectTransform>(&platform::RectTransform::Of(*icon));
    }
    _skipitsVisualController = std::make_unique<SkipitsVisualController>(
        uiFxPlayer, skipitProvider, _uiAnimatedSkipitsTemplate, _skipitRectTransform.Get(), tweens);
    _isInjected = true;
    // If the object was enabled before injection, OnEnable skipped subscribing because _isInjected
    // was still false, so it is made up for here. An inactive object subscribes on its next
    // OnEnable.
    if (root.ActiveInHierarchy()) {
        Subscribe();
    }
}

// The cost kind is tested as a bit mask, so FREE counts even when combined with other kinds.
// Before Construct the ads service is null and the result is true.
bool UICommonGetRewardByAdWithSkipitsButtonWidget::IsFreeReward() const {
    const bool freeBit = (static_cast<int>(_rewardCostType) & static_cast<int>(app::ECostType::FREE)) != 0;
    return freeBit || _adsRewardsService == nullptr || !_adsRewardsService->IsEnabled();
}

bool UICommonGetRewardByAdWithSkipitsButtonWidget::IsActive() const {
    return _isActive || IsFreeReward();
}

void UICommonGetRewardByAdWithSkipitsButtonWidget::OnEnable() {
    if (_isInjected) {
        Subscribe();
    }
}

void UICommonGetRewardByAdWithSkipitsButtonWidget::OnDisable() {
    Unsubscribe();
}

// Unsubscribes first because the handlers capture `this`; if OnDisable has already done so, the
// _subscribed flag makes this call do nothing. Disposing the controller silences effects still
// playing.
void UICommonGetRewardByAdWithSkipitsButtonWidget::OnDestroy() {
    Unsubscribe();
    UIBaseGetRewardButtonWidget::OnDestroy();
    if (_skipitsVisualController != nullptr) {
        _skipitsVisualController->Dispose();
    }
}

void UICommonGetRewardByAdWithSkipitsButtonWidget::Subscribe() {
    if (_subscribed) {
        return;
    }
    _subscribed = true;
    _adsState = _adsRewardsService->SubscribeStateChanged([this] { InternalUpdateState(); });
    _changed = _currencies->SubscribeChanged(SkipitsCurrencyId, [this] { InternalUpdateState(); });
    // Catches up with ad and wallet changes that went unheard while the button was disabled.
    InternalUpdateState();
}

void UICommonGetRewardByAdWithSkipitsButtonWidget::Unsubscribe() {
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    _adsRewardsService->UnsubscribeStateChanged(_adsState);
    _currencies->UnsubscribeChanged(SkipitsCurrencyId, _changed);
}

void UICommonGetRewardByAdWithSkipitsButtonWidget::OnButtonClickedInternal() {
    InvokeRewardPreparationStartedEvent();
    if ((static_cast<int>(_rewardCostType) & static_cast<int>(app::ECostType::FREE)) != 0) {
        RequestReward(app::ECostType::FREE, 0, true);
        return;
    }
    if (_skipitProvider->CanSpend()) {
        SpendSkipit();
        ChangeSkipitsVisibility(false);
        return;
    }
    // The ad callback keeps its own share of the flag, so it can test it even after the button has
    // been deleted.
    std::shared_ptr<bool> alive = _alive;
    _adsRewardsService->TryShowRewarded(WidgetData.Placement(), [this, alive](bool isSuccess) {
        // The screen may have gone while the ad played, and every listener with it.
        if (!*alive) {
            return;
        }
        RequestReward(app::ECostType::ADS, 1, isSuccess);
        // Checked again because a listener called by RequestReward may have destroyed the button,
        // for example by closing its screen.
        if (*alive) {
            InternalUpdateState();
        }
    });
}

// PlayFx must come before the spend. If the spend triggers a wallet notification,
// InternalUpdateState then finds an effect in flight and leaves the icon alone. With two units
// held, CanSpend would still be true after spending one, and the icon would reappear under its own
// effect.
void UICommonGetRewardByAdWithSkipitsButtonWidget::SpendSkipit() {
    ChangeSkipitsVisibility(false);
    Dravik::Audio::AudioWrapper::PlaySoundAndForget(SkipitsUseSound);
    _skipitsVisualController->PlayFx();
    _skipitProvider->SpendSkipitInsteadOfWatchAd(WidgetData.ItemType(), WidgetData.ItemId(),
                                                 WidgetData.Placement());
    RequestReward(app::ECostType::SKIPIT, 1, true);
    InternalUpdateState();
}

void UICommonGetRewardByAdWithSkipitsButtonWidget::RequestReward(app::ECostType costType, int cost,
                                                                 bool isSuccess) {
    InvokeRewardIssuedEvent(isSuccess);
    if (isSuccess) {
        InvokeRewardRequestedEvent(costType, cost);
    }
}

// Redraws everything from the current services and keeps no history, so it can be called at any
// time after Construct. The paid branch needs the provider, the ads service and the visual
// controller to be set.
void UICommonGetRewardByAdWithSkipitsButtonWidget::InternalUpdateState() {
    if (IsFreeReward()) {
        SetCanvasGroupsActive(_freeButtonContainers.Get(), true);
        SetAdButtonActive(false);
        if (platform::Button* button = _adButton.Get()) {
            // This branch doesn't go through ChangeState, so it has to respect the lock itself.
            // _isActive keeps its last value, which doesn't matter while IsActive() is true for a
            // free reward.
            button->SetInteractable(!_isInternalChangeStateLocked);
        }
        return;
    }
    SetCanvasGroupsActive(_freeButtonContainers.Get(), false);
    SetAdButtonActive(true);
    const bool canSkip = _skipitProvider->CanSpend();
    // An icon whose spend effect still plays comes back when the effect ends.
    if (_skipitsVisualController->FxInFlight() == 0) {
        ChangeSkipitsVisibility(canSkip);
    }
    // Either way of paying is enough: with no ad ready but one unit held the button is active, and
    // with neither it is inactive. A lock stops only this call; the groups and the icon above have
    // already been updated.
    ChangeState(_adsRewardsService->IsAvailable() || canSkip);
}

bool UICommonGetRewardByAdWithSkipitsButtonWidget::IsSkipitIconVisible() const {
    return _skipitsVisualController != nullptr && _skipitsVisualController->IsIconVisible();
}

// The controller exists only after Construct; until then there is no icon state to change.
void UICommonGetRewardByAdWithSkipitsButtonWidget::ChangeSkipitsVisibility(bool isVisible) {
    if (_skipitsVisualController != nullptr) {
        _skipitsVisualController->ChangeSkipitsVisibility(isVisible);
    }
}

}  // namespace brevok::Menu
