// The player's upgrades as the battle stats see them: a level change of one kind makes the
// player's stat of that kind re-read its meta value. Bound in the composition over the
// upgrades controller; faked in tests.
#pragma once

#include "app/types/EUpgradeType.h"
#include "platform/core/Event.h"

namespace brevok::Gameplays {

class IUpgradesController {
public:
    virtual ~IUpgradesController() = default;
    // A player upgrade of the kind changed level.
    platform::Event<app::EUpgradeType> Upgraded;
};

}  // namespace brevok::Gameplays
