// Builds a leader's ability from its configs row: the first id of upgrades.ids that the abilities
// page holds, its class chosen by the row's type (the eight leader abilities), with the row's two
// activation delays. Stateless.
#pragma once

#include <memory>
#include <vector>

#include "abilities/leader/AbilityConfig.h"
#include "skins/sheet/SkinsSheetContainer.h"

namespace brevok::Skins {

class SkinAbilitiesDataFactory {
public:
    // Null when no id names an abilities row. Throws std::invalid_argument for a type that is no
    // leader ability.
    [[nodiscard]] static std::shared_ptr<const Abilities::AbilityConfig> CreateConfig(
        const SkinsSheetContainer::ConfigsRow& row,
        const std::vector<SkinsSheetContainer::AbilitiesRow>& abilities);
    [[nodiscard]] static std::shared_ptr<const Abilities::AbilityConfig> CreateConfig(
        const SkinsSheetContainer::AbilitiesRow& ability);
};

}  // namespace brevok::Skins
