/*
 * Turns menu, battle and tab events into calls on the lifecycle. Only MenuShowFinished can start
 * the loop, and only after the eligibility check; the tab events merely adjust a loop that is
 * already running. Each subscription id is zero while nothing is subscribed.
 */
#include "daily/roaming_bonus/lifecycle/RoamingBonusController.h"

#include "battle/state/GameplayStateController.h"
#include "daily/roaming_bonus/lifecycle/RoamingBonusEligibility.h"
#include "daily/roaming_bonus/lifecycle/RoamingBonusLifecycle.h"
#include "daily/roaming_bonus/ui/UIRoamingBonusViewProvider.h"
#include "menu/bottom_menu/BottomMenuTabsController.h"

namespace brevok::RoamingBonus {

void RoamingBonusController::Activate() {
    Unsubscribe();
    Subscribe();
}

void RoamingBonusController::Deactivate() {
    // Unsubscribing comes first, so that no menu event can restart the lifecycle once it has
    // ended.
    Unsubscribe();
    _lifecycle.Deactivate();
}

void RoamingBonusController::StartLifecycle() {
    // When not eligible, the lifecycle is left untouched, so an earlier stop request also stays in
    // place.
    if (_eligibility.IsEligibleToShow()) {
        _lifecycle.TryActivate();
    }
}

void RoamingBonusController::StopLifecycle() {
    _lifecycle.Deactivate();
}

void RoamingBonusController::Subscribe() {
    Unsubscribe();
    // The handlers capture this, which is why the destructor unsubscribes.
    _showFinished = _menu.MenuShowFinished.Subscribe([this] { StartLifecycle(); });
    _preStarted = _gameplay.GamePreStarted.Subscribe([this] { _lifecycle.Deactivate(); });
    _tabChanged = _tabs.TabChanged.Subscribe([this](BottomMenu::ENavigationMenuTab tab) {
        if (tab == BottomMenu::ENavigationMenuTab::MAIN) {
            _lifecycle.DisplayContextActivated();
        } else {
            _lifecycle.DisplayContextDeactivated();
        }
    });
}

void RoamingBonusController::Unsubscribe() {
    // Clearing each id after use lets Activate, Subscribe, Deactivate and the destructor all call
    // this without unsubscribing twice.
    if (_showFinished != 0) {
        _menu.MenuShowFinished.Unsubscribe(_showFinished);
        _showFinished = 0;
    }
    if (_preStarted != 0) {
        _gameplay.GamePreStarted.Unsubscribe(_preStarted);
        _preStarted = 0;
    }
    if (_tabChanged != 0) {
        _tabs.TabChanged.Unsubscribe(_tabChanged);
        _tabChanged = 0;
    }
}

}  // namespace brevok::RoamingBonus
