/*
 * Passes the mini shop's questions and popup requests on to the idle earning objects and relays
 * availability changes between Initialize and Dispose.
 */
#include "daily/idle_earning/IdleEarningMiniShopSource.h"

#include "daily/idle_earning/IdleEarningAvailableStateProvider.h"
#include "daily/idle_earning/IdleEarningViewController.h"

namespace brevok::IdleEarning {

void IdleEarningMiniShopSource::Initialize() {
    _changed = _available.AvailableStateChanged.Subscribe(
        [this](bool available) { AvailableStateChanged.Invoke(available); });
}

void IdleEarningMiniShopSource::Dispose() {
    // The handler holds this, so it must be removed while both this object and the provider still
    // exist.
    _available.AvailableStateChanged.Unsubscribe(_changed);
    _changed = 0;
}

bool IdleEarningMiniShopSource::IsAvailableState() const {
    return _available.IsAvailableState();
}

int IdleEarningMiniShopSource::ActivateFromLevel() const {
    return _available.ActivateFromLevel();
}

void IdleEarningMiniShopSource::ShowPopup(std::function<void()> onComplete) {
    _view.ShowIdleEarningPopup(EIdleEarningRequestPlacement::CLICK, std::move(onComplete));
}

}  // namespace brevok::IdleEarning
