// Opens the drone's reward popup for one definition.
#pragma once

#include "platform/async/Task.h"

namespace brevok::RoamingBonus {

class RoamingBonusDefinition;

class IRoamingBonusPopupController {
public:
    virtual ~IRoamingBonusPopupController() = default;
    // True when the player collected there; false when closed without, or when no popup could open.
    virtual platform::Task<bool> Show(const RoamingBonusDefinition& definition) = 0;
};

}  // namespace brevok::RoamingBonus
