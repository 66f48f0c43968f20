/*
 * Both methods pick a row by the two leagues, draw an offset for the type and add it to
 * playerLevel. Each call draws again, so repeated calls for the same bot and type can differ.
 */
#include "pvp/matches/search/PvpMetaController.h"

#include <algorithm>

#include "pvp/matches/database/PvpActiveEnemiesController.h"
#include "pvp/matches/leagues/PvpPlayerLeagueController.h"
#include "pvp/matches/random/PvpRandom.h"
#include "pvp/matches/search/PvpBotsMetaConfigs.h"

namespace brevok::Pvp {

int PvpMetaController::GetBotUpgradeLevel(app::PlayerType bot, app::EUpgradeType type, int playerLevel) {
    const PvpBotUpgradesData& row =
        _configs.GetBotUpgrades(_playerLeague.League(), _active.GetActiveEnemyLeague(bot));
    // Level 2 with an offset of -3 would be -1 and is raised to 1.
    return std::max(1, playerLevel + _random.NextInt(row.GetUpgradeLevelRange(type)));
}

int PvpMetaController::GetBotSkinUpgradeLevel(app::PlayerType bot, Bots::SkinType type, int playerLevel) {
    const PvpBotSkinsUpgradesData& row =
        _configs.GetBotSkinsUpgrades(_playerLeague.League(), _active.GetActiveEnemyLeague(bot));
    return std::max(1, playerLevel + _random.NextInt(row.GetUpgradeLevelRange(type)));
}

}  // namespace brevok::Pvp
