// One simulated game of one opponent: a win adds a drawn win score, a loss takes the absolute value
// of a drawn lose score (never below 0), both counting the game. Without leave a game that would
// move the opponent into another league changes nothing at all. The caller saves.
#pragma once

#include "platform/di/Inject.h"
#include "pvp/matches/database/PvpEnemyModel.h"

namespace brevok::Pvp {

class PvpEnemiesDataController;
class PvpLeaguesController;
class PvpRandom;
class PvpRewardsMetaConfigs;
class PvpTools;

class PvpEnemiesGameDataController final {
public:
    using Inject = platform::di::Inject<PvpEnemiesDataController&, PvpLeaguesController&, PvpRandom&,
                                        const PvpRewardsMetaConfigs&, const PvpTools&>;
    PvpEnemiesGameDataController(PvpEnemiesDataController& data, PvpLeaguesController& leagues,
                                 PvpRandom& random, const PvpRewardsMetaConfigs& rewards,
                                 const PvpTools& tools);
    PvpEnemiesGameDataController(const PvpEnemiesGameDataController&) = delete;
    PvpEnemiesGameDataController& operator=(const PvpEnemiesGameDataController&) = delete;

    // Plays a win; enemy receives the record after it (unchanged when nothing changed). False when
    // the id is unknown or the game was refused for crossing a league without leave.
    bool SetAsWinner(int enemyId, PvpEnemyModel& enemy, bool canLeaveLeague);
    bool SetAsLoose(int enemyId, PvpEnemyModel& enemy, bool canLeaveLeague);

private:
    bool Play(int enemyId, PvpEnemyModel& enemy, bool canLeaveLeague, bool win);

    PvpEnemiesDataController& _data;
    PvpLeaguesController& _leagues;
    PvpRandom& _random;
    const PvpRewardsMetaConfigs& _rewards;
    const PvpTools& _tools;
};

}  // namespace brevok::Pvp
