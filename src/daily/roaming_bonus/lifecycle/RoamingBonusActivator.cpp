/*
 * Guards the controller with one flag, so that repeated calls from start-up, dispose or the
 * developer page reach it only when the state changes.
 */
#include "daily/roaming_bonus/lifecycle/RoamingBonusActivator.h"

#include "daily/roaming_bonus/config/RoamingBonusRemoteConfig.h"
#include "daily/roaming_bonus/lifecycle/RoamingBonusController.h"

namespace brevok::RoamingBonus {

void RoamingBonusActivator::Initialize() {
    if (_remote.IsEnabled()) {
        TryActivate();
    }
}

void RoamingBonusActivator::Dispose() {
    // A drone activated by hand while the switch is off is not deactivated here.
    if (_remote.IsEnabled()) {
        TryDeactivate();
    }
}

void RoamingBonusActivator::TryActivate() {
    if (_isActive) {
        return;
    }
    _isActive = true;
    _controller.Activate();
}

void RoamingBonusActivator::TryDeactivate() {
    if (!_isActive) {
        return;
    }
    _isActive = false;
    _controller.Deactivate();
}

}  // namespace brevok::RoamingBonus
