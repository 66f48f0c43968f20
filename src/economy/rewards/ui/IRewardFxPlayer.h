// How reward cards fly what they show to where it is counted; the menu's effects player answers it.
#pragma once

#include <string_view>

#include <glm/vec2.hpp>

namespace project::Rewards {

class IRewardFxPlayer {
public:
    virtual ~IRewardFxPlayer() = default;
    // Flies amount of the currency from a world point to its counter (the counter waits for it).
    virtual void PlayCurrency(glm::vec2 from, std::string_view currencyId, int amount) = 0;
    // Flies amount copies of a sprite from a world point to the screen's collecting point.
    virtual void PlaySprite(glm::vec2 from, std::string_view sprite, int amount) = 0;
};

}  // namespace project::Rewards
