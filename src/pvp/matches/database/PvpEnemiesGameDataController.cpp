/*
 * Plays one invented game for an opponent and stores the outcome. Both public methods lead to
 * Play, which copies the record, draws the score change, checks the league border and only then
 * updates score, counters and time and writes the record back. A refusal therefore leaves the
 * database as it was.
 */
#include "pvp/matches/database/PvpEnemiesGameDataController.h"

#include <algorithm>
#include <cstdlib>

#include "pvp/matches/config/PvpRewardsMetaConfigs.h"
#include "pvp/matches/database/PvpEnemiesDataController.h"
#include "pvp/matches/leagues/PvpLeaguesController.h"
#include "pvp/matches/random/PvpRandom.h"
#include "pvp/matches/random/PvpTools.h"

namespace brevok::Pvp {

PvpEnemiesGameDataController::PvpEnemiesGameDataController(PvpEnemiesDataController& data,
                                                           PvpLeaguesController& leagues, PvpRandom& random,
                                                           const PvpRewardsMetaConfigs& rewards,
                                                           const PvpTools& tools)
    : _data(data), _leagues(leagues), _random(random), _rewards(rewards), _tools(tools) {}

bool PvpEnemiesGameDataController::SetAsWinner(int enemyId, PvpEnemyModel& enemy, bool canLeaveLeague) {
    return Play(enemyId, enemy, canLeaveLeague, true);
}

bool PvpEnemiesGameDataController::SetAsLoose(int enemyId, PvpEnemyModel& enemy, bool canLeaveLeague) {
    return Play(enemyId, enemy, canLeaveLeague, false);
}

bool PvpEnemiesGameDataController::Play(int enemyId, PvpEnemyModel& enemy, bool canLeaveLeague, bool win) {
    int index = 0;
    // For an unknown id the lookup resets enemy to an empty record, so its fields mean nothing
    // after this false.
    if (!_data.TryGetEnemyModel(enemyId, enemy, index)) {
        return false;
    }
    int score = 0;
    if (win) {
        score = enemy.Score + _random.NextInt(_rewards.RewardsForWin().Scores);
    } else {
        // Like the player's: the loss is the draw's size whatever its sign in the sheet.
        const int drawn = _random.NextInt(_rewards.RewardsForLose().Scores);
        // A draw of 25 or -25 takes a score of 40 to 15, and a score of 10 to 0.
        score = std::max(0, enemy.Score - std::abs(drawn));
    }
    // Must come before the assignment below, while enemy still holds the old score to compare
    // with.
    if (!canLeaveLeague && _leagues.GetLeague(score) != _leagues.GetLeague(enemy.Score)) {
        return false;
    }
    enemy.Score = score;
    enemy.GamesCount += 1;
    if (win) {
        enemy.WinsCount += 1;
    } else {
        enemy.LosesCount += 1;
    }
    enemy.LastGameTime = _tools.CurrentTimeInTicks();
    // The lookup above found this id, so the replacement finds it too.
    _data.TryChangeEnemy(enemy);
    return true;
}

}  // namespace brevok::Pvp
