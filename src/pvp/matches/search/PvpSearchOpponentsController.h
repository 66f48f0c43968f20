// Who stands behind each bot of a PvP match. The opponents' leagues are the player's league shifted
// by the deltas of the player's net record (repeating when there are more bots than deltas, kept
// inside the configured leagues); each bot gets a different opponent drawn from its league, a league
// short of opponents being filled first. The choice becomes the match's active opponents. Also the
// search view's cards of the player and of each opponent. Call the opponents' steps only once the
// PvP level is loaded and its bots exist.
#pragma once

#include <string>
#include <vector>

#include "app/types/PlayerType.h"
#include "platform/di/Inject.h"
#include "platform/render/Color.h"
#include "pvp/matches/database/PvpActiveEnemiesController.h"
#include "pvp/matches/database/PvpEnemyModel.h"

namespace brevok::Bots {
class BotsInitializator;
}
namespace brevok::Gameplays {
class ISkinsManager;
class StatsController;
}  // namespace brevok::Gameplays

namespace brevok::Pvp {

class PvpEnemiesController;
class PvpLeaguesController;
class PvpPlayerDataController;
class PvpPlayerLeagueController;
class PvpRandom;
class PvpSearchOpponentsConfig;

enum class EPvpSearchOpponentsPlayerType { NONE = 0, PLAYER = 10, OTHER = 20, FRIEND = 30 };

struct PvpSearchOpponentsItemData {
    EPvpSearchOpponentsPlayerType PlayerType = EPvpSearchOpponentsPlayerType::NONE;
    std::string Nickname;
    int Scores = 0;
    int TotalScores = 0;
    platform::Color AvatarColor;
    // The league icon's sprite key.
    std::string LeagueIconSprite;
    float StartPopular = 0.0f;
    float SpawnRatePopular = 0.0f;
};

class PvpSearchOpponentsController final {
public:
    using Inject = platform::di::Inject<Bots::BotsInitializator&, Gameplays::StatsController&,
                                        Gameplays::ISkinsManager&, const PvpSearchOpponentsConfig&,
                                        PvpPlayerDataController&, PvpPlayerLeagueController&, PvpLeaguesController&,
                                        PvpEnemiesController&, PvpActiveEnemiesController&, PvpRandom&>;
    PvpSearchOpponentsController(Bots::BotsInitializator& bots, Gameplays::StatsController& stats,
                                 Gameplays::ISkinsManager& skins, const PvpSearchOpponentsConfig& config,
                                 PvpPlayerDataController& player, PvpPlayerLeagueController& playerLeague,
                                 PvpLeaguesController& leagues, PvpEnemiesController& enemies,
                                 PvpActiveEnemiesController& active, PvpRandom& random);
    PvpSearchOpponentsController(const PvpSearchOpponentsController&) = delete;
    PvpSearchOpponentsController& operator=(const PvpSearchOpponentsController&) = delete;

    [[nodiscard]] PvpSearchOpponentsItemData GetPlayerData();
    // One card per active bot, in their order; their opponents become the active opponents.
    [[nodiscard]] std::vector<PvpSearchOpponentsItemData> GetGeneratedEnemiesData();

    // Steps 2 to 4 of GetGeneratedEnemiesData for the bots' owners: their leagues, one different
    // opponent each, made the active opponents, which are returned.
    std::vector<PvpActiveEnemyModel> PickOpponents(const std::vector<app::PlayerType>& owners);
    // The league of each of botsCount bots.
    [[nodiscard]] std::vector<int> GetGeneratedEnemiesLeagues(int botsCount) const;
    // One different opponent per league entry, a league short of entries being filled first.
    [[nodiscard]] std::vector<PvpEnemyModel> GetEnemiesByLeagues(const std::vector<int>& leagues);

private:
    [[nodiscard]] PvpSearchOpponentsItemData GetGeneratedEnemyData(app::PlayerType owner, const PvpEnemyModel& enemy,
                                                                   int league);
    void SetActiveEnemies(const std::vector<PvpActiveEnemyModel>& enemies);

    Bots::BotsInitializator& _bots;
    Gameplays::StatsController& _stats;
    Gameplays::ISkinsManager& _skins;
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
