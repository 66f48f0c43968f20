// What a game mode's lose screen needs of the mode.
#pragma once

#include <string_view>

namespace brevok::Menu {

class ILoseScreenController {
public:
    virtual ~ILoseScreenController() = default;
    // Grants the consolation (nothing below 1) and returns its amount.
    virtual int CollectLoseReward(std::string_view resourceType, std::string_view placement) = 0;
    // Lets the level reload, then sends the flow back to the menu.
    virtual void GoToMenu() = 0;
    virtual void TrackLevelFinishEvent() = 0;
    virtual void TrackLevelRewardsEvent() = 0;
};

}  // namespace brevok::Menu
