// Builds a skin's role stats from its configs row: one config per id of upgrades.ids that the stats
// page holds, in list order (a type may repeat). Stateless.
#pragma once

#include <vector>

#include "skins/sheet/SkinsSheetContainer.h"
#include "skins/skin_system/RoleStats.h"

namespace brevok::Skins {

class SkinStatsDataFactory {
public:
    [[nodiscard]] static RoleStatsContainer CreateConfigs(
        const SkinsSheetContainer::ConfigsRow& row, const std::vector<SkinsSheetContainer::StatsRow>& stats);
};

}  // namespace brevok::Skins
