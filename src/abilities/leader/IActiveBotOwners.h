// The owners of the bots of the current stage, in the bots' list order. Bound by the composition
// over the bots' set-up; faked in tests.
#pragma once

#include <vector>

#include "app/types/PlayerType.h"

namespace brevok::Abilities {

class IActiveBotOwners {
public:
    virtual ~IActiveBotOwners() = default;
    virtual void GetActiveBotOwners(std::vector<app::PlayerType>& owners) const = 0;
};

}  // namespace brevok::Abilities
