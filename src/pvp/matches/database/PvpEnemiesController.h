// The opponents by league, for the search and the leaderboard: fills a league up to a count with
// fresh opponents (a random score inside the league) or trims its first ones, and pins the league's
// leader one point below the next league (its last game one tick after now, so it sorts first).
// A league that was filled or trimmed is saved at once and announced. Main thread only.
#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Inject.h"
#include "pvp/matches/database/PvpEnemyModel.h"

namespace brevok::Pvp {

class INamesGenerator;
class PvpEnemiesDataController;
class PvpLeaguesController;
class PvpRandom;
class PvpTools;

class PvpEnemiesController final {
public:
    using Inject = platform::di::Inject<PvpEnemiesDataController&, PvpLeaguesController&, INamesGenerator&,
                                        PvpRandom&, const PvpTools&>;
    PvpEnemiesController(PvpEnemiesDataController& data, PvpLeaguesController& leagues,
                         INamesGenerator& names, PvpRandom& random, const PvpTools& tools);
    PvpEnemiesController(const PvpEnemiesController&) = delete;
    PvpEnemiesController& operator=(const PvpEnemiesController&) = delete;

    // The opponent with id; false when none (logged).
    bool TryGetEnemy(int id, PvpEnemyModel& enemy);
    bool TryChangeEnemy(const PvpEnemyModel& enemy);
    [[nodiscard]] int EnemiesInLeagueCount(int league);
    void GetEnemiesInLeague(std::vector<PvpEnemyModel>& result, int league);
    // Generates (with generate) or removes the first ones (with remove) until league holds count,
    // then pins its leader; raises EnemiesInLeagueChanged after a fill or a trim. An empty league
    // is left as it is.
    void NormalizeEnemiesCountInLeague(int league, int count, bool generate, bool remove);
    // NextInt in [from, to).
    [[nodiscard]] int GeneratePlayerScore(int from, int to);

    platform::Event<int> EnemiesInLeagueChanged;

private:
    void GenerateEnemies(int league, int count);
    void RemoveEnemies(int league, int count);
    void PinLeader(int league);

    PvpEnemiesDataController& _data;
    PvpLeaguesController& _leagues;
    INamesGenerator& _names;
    PvpRandom& _random;
    const PvpTools& _tools;
    std::vector<PvpEnemyModel> _scratch;
};

}  // namespace brevok::Pvp
