// One reward group as a show offers it; RoamingBonusDefinitionFactory makes one per group. A plain
// value.
#pragma once

#include <string>
#include <vector>

#include "daily/roaming_bonus/config/RoamingBonusConfigs.h"

namespace brevok::RoamingBonus {

class RoamingBonusDefinition {
public:
    explicit RoamingBonusDefinition(RoamingBonusRewardGroupData group) : _group(std::move(group)) {}

    [[nodiscard]] const std::string& Id() const { return _group.Id; }
    [[nodiscard]] app::ECostType CostType() const { return _group.CostType; }
    [[nodiscard]] const std::vector<RoamingBonusRewardData>& RewardDataCollection() const {
        return _group.RewardDataCollection;
    }

private:
    RoamingBonusRewardGroupData _group;
};

class RoamingBonusDefinitionFactory {
public:
    [[nodiscard]] RoamingBonusDefinition Create(const RoamingBonusRewardGroupData& group) const {
        return RoamingBonusDefinition(group);
    }
};

}  // namespace brevok::RoamingBonus
