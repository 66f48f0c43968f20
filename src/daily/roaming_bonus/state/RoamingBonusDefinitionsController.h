// The definitions of the configured reward groups, made once at construction in group order; later
// changes of the config do not reach them. A later group with an id already seen replaces the
// earlier one in the look-up; both stay in the list.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "daily/roaming_bonus/state/RoamingBonusDefinition.h"
#include "platform/di/Inject.h"

namespace brevok::RoamingBonus {

class RoamingBonusDefinitionsController {
public:
    using Inject =
        platform::di::Inject<const RoamingBonusRewardGroupDataConfig&, const RoamingBonusDefinitionFactory&>;
    RoamingBonusDefinitionsController(const RoamingBonusRewardGroupDataConfig& config,
                                      const RoamingBonusDefinitionFactory& factory);
    RoamingBonusDefinitionsController(const RoamingBonusDefinitionsController&) = delete;
    RoamingBonusDefinitionsController& operator=(const RoamingBonusDefinitionsController&) = delete;

    [[nodiscard]] const std::vector<RoamingBonusDefinition>& RoamingBonusDefinitions() const {
        return _definitions;
    }
    // True and the definition of id; false (out unchanged) for an unknown id.
    [[nodiscard]] bool TryGetWithId(std::string_view id, const RoamingBonusDefinition*& definition) const;

private:
    std::vector<RoamingBonusDefinition> _definitions;
    std::map<std::string, std::size_t, std::less<>> _byId;
};

}  // namespace brevok::RoamingBonus
