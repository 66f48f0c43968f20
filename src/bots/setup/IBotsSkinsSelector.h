// Gives the bots of a battle their skins (the skin system's manager, bound by the composition).
#pragma once

#include <vector>

#include "app/types/PlayerType.h"

namespace brevok::Bots {

class IBotsSkinsSelector {
public:
    virtual ~IBotsSkinsSelector() = default;
    // owners: the bot owners of the stage, ascending.
    virtual void SelectSkinsForBots(const std::vector<app::PlayerType>& owners) = 0;
};

}  // namespace brevok::Bots
