/*
 * Makes one definition per configured reward group and keeps, beside the list, a map from id to
 * list position for look-ups.
 */
#include "daily/roaming_bonus/state/RoamingBonusDefinitionsController.h"

namespace brevok::RoamingBonus {

RoamingBonusDefinitionsController::RoamingBonusDefinitionsController(
    const RoamingBonusRewardGroupDataConfig& config, const RoamingBonusDefinitionFactory& factory) {
    for (const RoamingBonusRewardGroupData& group : config.RewardGroups()) {
        _definitions.push_back(factory.Create(group));
        // A position stays right while push_back moves the elements to new storage; a pointer
        // would not.
        _byId[group.Id] = _definitions.size() - 1;
    }
}

bool RoamingBonusDefinitionsController::TryGetWithId(std::string_view id,
                                                     const RoamingBonusDefinition*& definition) const {
    auto found = _byId.find(id);
    if (found == _byId.end()) {
        return false;
    }
    definition = &_definitions[found->second];
    return true;
}

}  // namespace brevok::RoamingBonus
