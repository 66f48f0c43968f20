/*
 * Decides whether the menu queue may open the idle popup and under which placement, then opens it
 * through the view controller. The queue's question and its later request share one readiness
 * check, but the request ignores the session flag, which the question has already set. The
 * unlock-level showing is remembered in the settings store, the session flag in memory alone.
 */
#include "daily/idle_earning/IdleEarningShowWindowProvider.h"

#include "daily/idle_earning/IdleEarningAvailableStateProvider.h"
#include "daily/idle_earning/IdleEarningRewardsService.h"
#include "daily/idle_earning/IdleEarningViewController.h"
#include "menu/shell/WindowOrderIds.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::IdleEarning {

IdleEarningShowWindowProvider::IdleEarningShowWindowProvider(
    const IdleEarningAvailableStateProvider& available, const IdleEarningRewardsService& rewards,
    IdleEarningViewController& view, platform::ISettingsStore& store)
    : _available(available),
      _rewards(rewards),
      _view(view),
      _store(store),
      _id(Menu::WindowOrderIds::IdleEarning) {}

bool IdleEarningShowWindowProvider::WasShownOnLevel() const {
    return _store.GetInt(WasShownOnLevelKey, 0) != 0;
}

bool IdleEarningShowWindowProvider::IsReadyToShow(bool ignoreSession,
                                                  EIdleEarningRequestPlacement& placement) const {
    placement = EIdleEarningRequestPlacement::NONE;
    if (!_available.IsAvailableState() || !_rewards.CanClaimIdleReward()) {
        return false;
    }
    // Tested before the session flag, so an automatic opening earlier in the session does not use
    // up the one for the unlock level.
    if (!WasShownOnLevel() && _available.ShouldShowOnCurrentLevel()) {
        placement = EIdleEarningRequestPlacement::TRIGGERED;
        return true;
    }
    if (ignoreSession || !_isRequestedInThisSession) {
        placement = EIdleEarningRequestPlacement::AUTOSTART;
        return true;
    }
    return false;
}

bool IdleEarningShowWindowProvider::ShouldShowWindow(std::string_view) {
    EIdleEarningRequestPlacement placement = EIdleEarningRequestPlacement::NONE;
    const bool show = IsReadyToShow(false, placement);
    // Set after the readiness check, which would otherwise never yield AUTOSTART here. It is set
    // even when the answer is no, for example because too little idle time has passed.
    if (_available.IsAvailableState()) {
        _isRequestedInThisSession = true;
    }
    return show;
}

void IdleEarningShowWindowProvider::RequestShowWindow(std::function<void()> completed, std::string_view) {
    EIdleEarningRequestPlacement placement = EIdleEarningRequestPlacement::NONE;
    if (!IsReadyToShow(true, placement)) {
        if (completed) {
            completed();
        }
        return;
    }
    if (placement == EIdleEarningRequestPlacement::TRIGGERED) {
        // Saved before the popup opens, so a later start of the app does not choose TRIGGERED
        // again.
        _store.SetInt(WasShownOnLevelKey, 1);
        _store.Save();
    }
    _view.ShowIdleEarningPopup(placement, std::move(completed));
}

}  // namespace brevok::IdleEarning
