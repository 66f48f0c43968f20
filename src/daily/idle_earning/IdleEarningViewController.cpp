/*
 * Spawns the two popups, keeps a reference to each and feeds them from the rewards service's
 * events. Both share one set of subscriptions, renewed whenever either popup opens, and the idle
 * popup's request event leads to the instant popup. Closing a popup does not end the
 * subscriptions; they last until the next opening or Dispose.
 */
#include "daily/idle_earning/IdleEarningViewController.h"

#include "daily/idle_earning/IdleEarningProgressionAnalytics.h"
#include "daily/idle_earning/IdleEarningRewardsService.h"
#include "daily/idle_earning/ui/UIIdleEarningPopup.h"
#include "daily/idle_earning/ui/UIInstantEarningPopup.h"
#include "menu/shell/PopupDISpawnService.h"

namespace brevok::IdleEarning {

void IdleEarningViewController::Dispose() {
    Unsubscribe();
}

void IdleEarningViewController::ShowIdleEarningPopup(EIdleEarningRequestPlacement placement,
                                                     std::function<void()> completed) {
    if (_idlePopup.IsAlive()) {
        if (completed) {
            completed();
        }
        return;
    }
    _analytics.TrackIdlePopupOpen();
    auto* popup = _popups.SpawnPopup<UIIdleEarningPopup>(UIIdleEarningPopup::POPUP_NAME, true);
    if (popup == nullptr) {
        if (completed) {
            completed();
        }
        return;
    }
    _idlePopup = platform::Ref<UIIdleEarningPopup>(popup);
    // The reference has to be stored first, because Subscribe finds the idle popup through it to
    // listen for instant popup requests.
    Subscribe();
    popup->Show(
        _rewards.GetIdleRewards(), std::string(PlacementName(placement)), [this] { PopupShown.Invoke(); },
        std::move(completed));
}

void IdleEarningViewController::ShowInstantEarningPopup() {
    if (_instantPopup.IsAlive()) {
        return;
    }
    _analytics.TrackInstantPopupOpen();
    auto* popup = _popups.SpawnPopup<UIInstantEarningPopup>(UIInstantEarningPopup::POPUP_NAME, true);
    if (popup == nullptr) {
        return;
    }
    _instantPopup = platform::Ref<UIInstantEarningPopup>(popup);
    Subscribe();
    popup->Show(_rewards.GetInstantRewards(), [this] { PopupShown.Invoke(); }, {});
}

void IdleEarningViewController::Subscribe() {
    // Opening the second popup comes here while the first one's subscriptions are still in place.
    // Without this step their ids would be overwritten, leaving handlers that run twice and can no
    // longer be removed.
    Unsubscribe();
    _updated = _rewards.IdleRewardsUpdated.Subscribe(
        [this](int, const std::vector<project::Rewards::RewardEntityData>& rewards) {
            // Looked up at each event, since the popup may have closed while the subscription
            // lives on.
            if (UIIdleEarningPopup* popup = _idlePopup.Get()) {
                popup->UpdatePopup(rewards);
            }
        });
    // Either kind of claim refreshes both popups. The event carries no rewards, so the lists are
    // fetched again from the service.
    _claimed = _rewards.RewardClaimed.Subscribe([this](bool, int) {
        if (UIIdleEarningPopup* popup = _idlePopup.Get()) {
            popup->UpdatePopup(_rewards.GetIdleRewards());
        }
        if (UIInstantEarningPopup* popup = _instantPopup.Get()) {
            popup->UpdateOnRewardClaimed(_rewards.GetInstantRewards());
        }
    });
    if (UIIdleEarningPopup* popup = _idlePopup.Get()) {
        _instantRequested =
            popup->InstantEarningPopupRequested.Subscribe([this] { ShowInstantEarningPopup(); });
    }
}

void IdleEarningViewController::Unsubscribe() {
    _rewards.IdleRewardsUpdated.Unsubscribe(_updated);
    _rewards.RewardClaimed.Unsubscribe(_claimed);
    // The request event belongs to the popup, so there is something to unsubscribe from only while
    // the popup is alive.
    if (UIIdleEarningPopup* popup = _idlePopup.Get()) {
        popup->InstantEarningPopupRequested.Unsubscribe(_instantRequested);
    }
    _updated = 0;
    _claimed = 0;
    _instantRequested = 0;
}

}  // namespace brevok::IdleEarning
