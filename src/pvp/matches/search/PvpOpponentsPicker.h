// The opponents' side of the search: the leagues of a match's bots (the player's league shifted by
// the deltas of the player's net record, repeating when there are more bots than deltas, kept
// inside the configured leagues) and one different opponent per bot drawn from its league, a
// league short of opponents being filled first. The choice becomes the match's active opponents.
#pragma once

#include <vector>

#include "app/types/PlayerType.h"
#include "platform/di/Inject.h"
#include "pvp/matches/database/PvpActiveEnemiesController.h"
#include "pvp/matches/database/PvpEnemyModel.h"

namespace brevok::Pvp {

class PvpEnemiesController;
class PvpLeaguesController;
class PvpPlayerDataController;
class PvpPlayerLeagueController;
class PvpRandom;
class PvpSearchOpponentsConfig;

class PvpOpponentsPicker final {
public:
    using Inject = platform::di::Inject<const PvpSearchOpponentsConfig&, PvpPlayerDataController&,
                                        PvpPlayerLeagueController&, PvpLeaguesController&,
                                        PvpEnemiesController&, PvpActiveEnemiesController&, PvpRandom&>;
    PvpOpponentsPicker(const PvpSearchOpponentsConfig& config, PvpPlayerDataController& player,
                       PvpPlayerLeagueController& playerLeague, PvpLeaguesController& leagues,
                       PvpEnemiesController& enemies, PvpActiveEnemiesController& active, PvpRandom& random)
        : _config(config),
          _player(player),
          _playerLeague(playerLeague),
          _leagues(leagues),
          _enemies(enemies),
          _active(active),
          _random(random) {}
    PvpOpponentsPicker(const PvpOpponentsPicker&) = delete;
    PvpOpponentsPicker& operator=(const PvpOpponentsPicker&) = delete;

    // The leagues, then the opponents of owners (the active bots, in order), made the active
    // opponents; returns them.
    std::vector<PvpActiveEnemyModel> PickOpponents(const std::vector<app::PlayerType>& owners);
    // The league of each of botsCount bots.
    [[nodiscard]] std::vector<int> GetGeneratedEnemiesLeagues(int botsCount) const;
    // One different opponent per entry of leagues.
    [[nodiscard]] std::vector<PvpEnemyModel> GetEnemiesByLeagues(const std::vector<int>& leagues);

private:
    const PvpSearchOpponentsConfig& _config;
    PvpPlayerDataController& _player;
    PvpPlayerLeagueController& _playerLeague;
    PvpLeaguesController& _leagues;
    PvpEnemiesController& _enemies;
    PvpActiveEnemiesController& _active;
    PvpRandom& _random;
    std::vector<PvpEnemyModel> _candidates;
};

}  // namespace brevok::Pvp
