// The game's modules of the trophy road's installer, in binding order: the three reward kinds
// (currency, currency by level, boosters: granter and tooltip row each), the reward hand-out with the
// gift box of configs/trophy_road_reward_issue.json, and the locked reward's tooltip with the
// params of ui/quests/trophy_road_tooltip.json.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "quests/trophy_road/services/BaseTrophyRoadAssetInstaller.h"

namespace brevok::Quests::TrophyRoad {

[[nodiscard]] std::vector<std::shared_ptr<Dravik::Quests::TrophyRoad::BaseTrophyRoadAssetInstaller>>
GameTrophyRoadModules(const std::filesystem::path& assetsRoot);

}  // namespace brevok::Quests::TrophyRoad
