// The player's skin upgrades as the battle stats see them: an upgrade makes every player stat
// re-read its meta value. Bound in the composition over the skins
// subsystem; faked in tests.
#pragma once

#include <string>

#include "platform/core/Event.h"

namespace brevok::Gameplays {

class IPlayerSkinsUpgradesController {
public:
    virtual ~IPlayerSkinsUpgradesController() = default;
    // A skin of the player was upgraded (skin id, new level).
    platform::Event<const std::string&, int> Upgraded;
};

}  // namespace brevok::Gameplays
