// The result rewards' ranges: a soft factor range and a score range for a win and for a loss
// (the loss's scores at zero or below). The "rewards" page sets both. Loaded from
// configs/pvp/rewards.json.
#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

namespace brevok::Pvp {

struct RewardsData {
    glm::vec2 SoftFactor{1.0f, 1.0f};
    glm::ivec2 Scores{0, 0};
};

class PvpRewardsMetaConfigs {
public:
    [[nodiscard]] const RewardsData& RewardsForWin() const { return _win; }
    [[nodiscard]] const RewardsData& RewardsForLose() const { return _lose; }
    void SetBalance(RewardsData win, RewardsData lose) {
        _win = win;
        _lose = lose;
    }
    // From {"win":{"soft_factor":[x,y],"scores":[x,y]},"lose":{...}}.
    [[nodiscard]] static PvpRewardsMetaConfigs Load(const nlohmann::json& json, const std::string& source);

private:
    RewardsData _win;
    RewardsData _lose;
};

}  // namespace brevok::Pvp
