// Plays one drone with its sound and, when it is tapped, opens the reward popup. The result is
// true only when the player collected there. The sound plays from the drone's arrival until the
// popup closes (or the drone leaves untouched).
#pragma once

#include "daily/roaming_bonus/state/RoamingBonusDefinition.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace brevok::RoamingBonus {

class IRoamingBonusDroneView;
class IRoamingBonusPopupController;
class RoamingBonusAnalytics;
class RoamingBonusSoundController;
struct RoamingBonusVisualConfigs;

class RoamingBonusPresenter {
public:
    using Inject =
        platform::di::Inject<IRoamingBonusDroneView&, IRoamingBonusPopupController&, RoamingBonusAnalytics&,
                             RoamingBonusSoundController&, const RoamingBonusVisualConfigs&>;
    RoamingBonusPresenter(IRoamingBonusDroneView& view, IRoamingBonusPopupController& popup,
                          RoamingBonusAnalytics& analytics, RoamingBonusSoundController& sound,
                          const RoamingBonusVisualConfigs& visuals)
        : _view(view), _popup(popup), _analytics(analytics), _sound(sound), _visuals(visuals) {}
    RoamingBonusPresenter(const RoamingBonusPresenter&) = delete;
    RoamingBonusPresenter& operator=(const RoamingBonusPresenter&) = delete;

    // A canceled token ends the flight as untapped; an open popup still waits for the player.
    platform::Task<bool> Show(RoamingBonusDefinition definition, platform::CancellationToken token);

private:
    IRoamingBonusDroneView& _view;
    IRoamingBonusPopupController& _popup;
    RoamingBonusAnalytics& _analytics;
    RoamingBonusSoundController& _sound;
    const RoamingBonusVisualConfigs& _visuals;
};

}  // namespace brevok::RoamingBonus
