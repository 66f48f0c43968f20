// The bots' levels in a PvP match: the player's own level plus an offset drawn from the row of the
// league distance between the bot's opponent and the player (a bot without an opponent counts as
// league 0); never below 1.
#pragma once

#include "app/types/EUpgradeType.h"
#include "app/types/PlayerType.h"
#include "bots/skins/BotSkinsRegistry.h"
#include "platform/di/Inject.h"

namespace brevok::Pvp {

class PvpActiveEnemiesController;
class PvpBotsMetaConfigs;
class PvpPlayerLeagueController;
class PvpRandom;

class PvpMetaController final {
public:
    using Inject = platform::di::Inject<const PvpBotsMetaConfigs&, PvpPlayerLeagueController&,
                                        PvpActiveEnemiesController&, PvpRandom&>;
    PvpMetaController(const PvpBotsMetaConfigs& configs, PvpPlayerLeagueController& playerLeague,
                      PvpActiveEnemiesController& active, PvpRandom& random)
        : _configs(configs), _playerLeague(playerLeague), _active(active), _random(random) {}
    PvpMetaController(const PvpMetaController&) = delete;
    PvpMetaController& operator=(const PvpMetaController&) = delete;

    [[nodiscard]] int GetBotUpgradeLevel(app::PlayerType bot, app::EUpgradeType type, int playerLevel);
    [[nodiscard]] int GetBotSkinUpgradeLevel(app::PlayerType bot, Bots::SkinType type, int playerLevel);

private:
    const PvpBotsMetaConfigs& _configs;
    PvpPlayerLeagueController& _playerLeague;
    PvpActiveEnemiesController& _active;
    PvpRandom& _random;
};

}  // namespace brevok::Pvp
