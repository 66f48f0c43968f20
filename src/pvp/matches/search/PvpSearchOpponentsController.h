// The search view's cards: the player's, and one per bot of the loaded PvP level with the opponent
// the picker puts behind it (which makes those the match's active opponents). Ask for the
// opponents' cards only once the PvP level is loaded and its bots exist.
#pragma once

#include <string>
#include <vector>

#include "app/types/PlayerType.h"
#include "platform/di/Inject.h"
#include "platform/render/Color.h"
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
class PvpOpponentsPicker;
class PvpPlayerLeagueController;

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
    using Inject =
        platform::di::Inject<Bots::BotsInitializator&, Gameplays::StatsController&, Gameplays::ISkinsManager&,
                             PvpOpponentsPicker&, PvpPlayerDataController&, PvpPlayerLeagueController&,
                             PvpLeaguesController&, PvpEnemiesController&>;
    PvpSearchOpponentsController(Bots::BotsInitializator& bots, Gameplays::StatsController& stats,
                                 Gameplays::ISkinsManager& skins, PvpOpponentsPicker& picker,
                                 PvpPlayerDataController& player, PvpPlayerLeagueController& playerLeague,
                                 PvpLeaguesController& leagues, PvpEnemiesController& enemies);
    PvpSearchOpponentsController(const PvpSearchOpponentsController&) = delete;
    PvpSearchOpponentsController& operator=(const PvpSearchOpponentsController&) = delete;

    [[nodiscard]] PvpSearchOpponentsItemData GetPlayerData();
    // One card per active bot, in their order; their opponents become the active opponents.
    [[nodiscard]] std::vector<PvpSearchOpponentsItemData> GetGeneratedEnemiesData();

private:
    [[nodiscard]] PvpSearchOpponentsItemData GetGeneratedEnemyData(app::PlayerType owner,
                                                                   const PvpEnemyModel& enemy, int league);

    Bots::BotsInitializator& _bots;
    Gameplays::StatsController& _stats;
    Gameplays::ISkinsManager& _skins;
    PvpOpponentsPicker& _picker;
    PvpPlayerDataController& _player;
    PvpPlayerLeagueController& _playerLeague;
    PvpLeaguesController& _leagues;
    PvpEnemiesController& _enemies;
};

}  // namespace brevok::Pvp
