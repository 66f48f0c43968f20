/*
 * Shows one extra-items group and claims its current item when a button asks for it.
 * SetupBeforeShow subscribes to the two buttons and the service, then draws the first state; after
 * that, a state change of this group triggers each redraw. Claim passes the press to the service
 * and does not redraw by itself. Derived views hook in through the virtual On... methods.
 */
#include "economy/store/ui/UIExtraItemView.h"

#include "app/extensions/TransformExtensions.h"
#include "app/info/IDateTimeProvider.h"
#include "economy/store/ExtraItemsService.h"
#include "economy/store/screen/StoreBadgesService.h"
#include "economy/store/ui/UILocalizedTimerWidget.h"
#include "menu/rewards/UIBaseGetRewardButtonWidget.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace brevok::Store {
void UIExtraItemView::Register(platform::ComponentRegistry& registry,
                               platform::di::ComponentInjectors& injectors) {
    auto registration = injectors.Register<UIExtraItemView>(registry, "UIExtraItemView");
    RegisterFields(registration);
}

// Keeps plain pointers without owning them, so the services must outlive their use here. Until
// this runs the pointers are null, which the other methods check for.
void UIExtraItemView::Construct(ExtraItemsService& extraItems, StoreBadgesService& badges,
                                Dravik::AppInfo::IDateTimeProvider& dateTime) {
    _extraItems = &extraItems;
    _badges = &badges;
    _dateTime = &dateTime;
}

bool UIExtraItemView::IsAvailable() const {
    return _extraItems != nullptr && _extraItems->IsAvailable(_groupId);
}

app::ECostType UIExtraItemView::CurrentCostType() const {
    return _extraItems != nullptr ? _extraItems->GetCurrentCostType(_groupId) : app::ECostType::NONE;
}

project::Rewards::RewardEntityData UIExtraItemView::CurrentReward() const {
    return _extraItems != nullptr ? _extraItems->GetCurrentReward(_groupId)
                                  : project::Rewards::RewardEntityData{};
}

void UIExtraItemView::SetupBeforeShow(const std::string& placement) {
    _placement = placement;
    // A second show without a hide must not listen twice.
    StopListening();
    if (platform::Button* free = _freeButton.Get()) {
        // The handlers capture this, so they must be gone before the view is; OnDestroy calls
        // StopListening for a view destroyed while still shown.
        _freeClicked = free->Clicked.Subscribe([this] { Claim(app::ECostType::FREE, 0); });
    }
    if (brevok::Menu::UIBaseGetRewardButtonWidget* ad = _adButton.Get()) {
        _adRewarded = ad->RewardRequested.Subscribe(
            [this](app::ECostType costType, int cost) { Claim(costType, cost); });
    }
    if (_extraItems != nullptr) {
        // The event reports every group's changes, so those of other groups are filtered out by
        // id.
        _groupChanged = _extraItems->GroupStateChanged.Subscribe([this](const std::string& groupId) {
            if (groupId == _groupId) {
                Refresh();
            }
        });
    }
    // Runs before the first Refresh, so a derived view can prepare what its OnAvailabilityUpdated
    // needs.
    OnSetupBeforeShow();
    Refresh();
}

void UIExtraItemView::SetupBeforeHide() {
    StopListening();
    OnSetupBeforeHide();
}

// Also runs before the first subscription and again after a hide, when the ids are 0, so
// Unsubscribe has to accept 0.
void UIExtraItemView::StopListening() {
    if (platform::Button* free = _freeButton.Get()) {
        free->Clicked.Unsubscribe(_freeClicked);
    }
    if (brevok::Menu::UIBaseGetRewardButtonWidget* ad = _adButton.Get()) {
        ad->RewardRequested.Unsubscribe(_adRewarded);
    }
    if (_extraItems != nullptr) {
        _extraItems->GroupStateChanged.Unsubscribe(_groupChanged);
    }
    _freeClicked = 0;
    _adRewarded = 0;
    _groupChanged = 0;
}

void UIExtraItemView::Refresh() {
    const bool available = IsAvailable();
    app::TransformExtensions::SetActiveAll(_activePanels, available);
    app::TransformExtensions::SetActiveAll(_inactivePanels, !available);
    platform::Button* free = _freeButton.Get();
    brevok::Menu::UIBaseGetRewardButtonWidget* ad = _adButton.Get();
    if (available) {
        // The cost type is tested as a set of flags: an item counts as free when the FREE bits are
        // among its bits, even if others are set too.
        const bool isFree =
            (static_cast<int>(CurrentCostType()) & static_cast<int>(app::ECostType::FREE)) != 0;
        if (free != nullptr) {
            free->GetGameObject().SetActive(isFree);
        }
        if (ad != nullptr) {
            // While an item is left, the two buttons exclude each other. The ad button's state is
            // updated only after it has been activated.
            ad->GetGameObject().SetActive(!isFree);
            if (!isFree) {
                ad->ChangeState(true);
                ad->UpdateState();
            }
        }
        app::TransformExtensions::SetActiveAll(
            _badgeNotifierPanels, _badges != nullptr && _badges->IsExtraItemBadgeVisible(_groupId));
    } else {
        if (UILocalizedTimerWidget* timer = _inactiveTimerWidget.Get();
            timer != nullptr && _dateTime != nullptr) {
            // The end moment is worked out from the current time at each refresh, so a view
            // redrawn on a later day counts towards that day's reset.
            timer->SetData(ExtraItemsService::ResetAt(_dateTime->Now()));
        }
        if (free != nullptr) {
            free->GetGameObject().SetActive(false);
        }
        if (ad != nullptr) {
            ad->GetGameObject().SetActive(false);
        }
        app::TransformExtensions::SetActiveAll(_badgeNotifierPanels, false);
    }
    // Comes last, so derived views see panels and buttons already in their new state.
    OnAvailabilityUpdated(available);
}

void UIExtraItemView::Claim(app::ECostType costType, int cost) {
    // A press that reaches a group with nothing left (a stale button) claims nothing.
    if (!IsAvailable()) {
        return;
    }
    // IsAvailable has returned true, which also proves that _extraItems is set. The free button
    // passes FREE and 0, the ad button the cost type and cost it reported.
    const project::Rewards::RewardEntityData reward =
        _extraItems->Claim(_groupId, costType, cost, _placement);
    OnRewardClaimed(reward);
}

}  // namespace brevok::Store
