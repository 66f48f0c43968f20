/*
 * Joins a skin's id list with the stats page and copies each matched row's levels into a role stat
 * config.
 */
#include "skins/sheet/SkinStatsDataFactory.h"

namespace brevok::Skins {

RoleStatsContainer SkinStatsDataFactory::CreateConfigs(
    const SkinsSheetContainer::ConfigsRow& row, const std::vector<SkinsSheetContainer::StatsRow>& stats) {
    std::vector<RoleStatConfig> configs;
    for (const std::string& id : row.upgrades.ids) {
        for (const SkinsSheetContainer::StatsRow& stat : stats) {
            // Ids of skills and abilities match no row here and so add nothing.
            if (stat.Id != id) {
                continue;
            }
            std::vector<RoleStatsData> steps;
            steps.reserve(stat.levels.size());
            for (const auto& element : stat.levels) {
                steps.push_back({element.level, element.stats.value});
            }
            configs.emplace_back(stat.type, RoleStats(std::move(steps)));
            // The first row with this id wins; without the break, a duplicate row would add a
            // second config.
            break;
        }
    }
    return RoleStatsContainer(std::move(configs));
}

}  // namespace brevok::Skins
