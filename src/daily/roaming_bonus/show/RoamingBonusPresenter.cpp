/*
 * Runs the flight and the popup one after the other and reports the steps between them; the popup
 * is reached only through a tap.
 */
#include "daily/roaming_bonus/show/RoamingBonusPresenter.h"

#include "app/random/RandomExtensions.h"
#include "daily/roaming_bonus/config/RoamingBonusConfigs.h"
#include "daily/roaming_bonus/show/IRoamingBonusDroneView.h"
#include "daily/roaming_bonus/show/IRoamingBonusPopupController.h"
#include "daily/roaming_bonus/show/RoamingBonusAnalytics.h"
#include "daily/roaming_bonus/show/RoamingBonusSoundController.h"

namespace brevok::RoamingBonus {

platform::Task<bool> RoamingBonusPresenter::Show(RoamingBonusDefinition definition,
                                                 platform::CancellationToken token) {
    _analytics.TrackRoamingBonusShowStarted();
    _sound.StartPlayingDroneSound();
    // The copy lives in the coroutine frame, so the reference given to the view stays valid
    // through the whole flight.
    const RoamingBonusVisualConfig visual = app::RandomExtensions::RandomElement(_visuals.Items);
    const bool tapped = co_await _view.PlayAnimation(visual, token);
    bool collected = false;
    if (tapped) {
        _analytics.TrackRoamingBonusClicked();
        collected = co_await _popup.Show(definition);
    }
    // Both paths meet here, so the sound also stops after an untouched flight or a popup closed
    // without collecting.
    _sound.TryStopAllSounds();
    co_return collected;
}

}  // namespace brevok::RoamingBonus
