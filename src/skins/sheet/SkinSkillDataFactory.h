// Builds a skin's battle skills from its configs row: one config per id of upgrades.ids that the
// skills page holds, in list order, its class chosen by the row's type (the nine skin skills).
// Stateless.
#pragma once

#include <vector>

#include "abilities/skills/SkillConfig.h"
#include "skins/sheet/SkinsSheetContainer.h"

namespace brevok::Skins {

class SkinSkillDataFactory {
public:
    // Empty without a matching id. Throws std::invalid_argument for a type that is no skin skill.
    [[nodiscard]] static Skills::SkillsConfigsContainer CreateConfigs(
        const SkinsSheetContainer::ConfigsRow& row,
        const std::vector<SkinsSheetContainer::SkillsRow>& skills);
    [[nodiscard]] static std::shared_ptr<const Skills::SkillConfig> CreateConfig(
        const SkinsSheetContainer::SkillsRow& skill);
};

}  // namespace brevok::Skins
