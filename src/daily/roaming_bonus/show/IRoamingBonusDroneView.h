// Where a show plays its drone: the drone view on the main menu, when there is one.
#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace brevok::RoamingBonus {

struct RoamingBonusVisualConfig;

class IRoamingBonusDroneView {
public:
    virtual ~IRoamingBonusDroneView() = default;
    // Flies one drone of visual's entity; true when it was tapped. False when it left untouched,
    // when token was canceled, and when no drone view exists. Never ends canceled.
    virtual platform::Task<bool> PlayAnimation(const RoamingBonusVisualConfig& visual,
                                               platform::CancellationToken token) = 0;
};

}  // namespace brevok::RoamingBonus
