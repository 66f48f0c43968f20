/*
 * Fills, trims and reads the opponents of one league on top of the shared database.
 * NormalizeEnemiesCountInLeague is the central path: it compares the stored count with the wanted
 * one, generates or removes the difference, pins the leader, then saves and announces. The
 * remaining public methods mostly forward to the database, which also decides league membership
 * from the score. RemoveEnemies and PinLeader share one scratch list, so each clears and refills
 * it before use.
 */
#include "pvp/matches/database/PvpEnemiesController.h"

#include "pvp/matches/database/PvpEnemiesDataController.h"
#include "pvp/matches/leagues/PvpLeaguesController.h"
#include "pvp/matches/names/INamesGenerator.h"
#include "pvp/matches/random/PvpRandom.h"
#include "pvp/matches/random/PvpTools.h"

namespace brevok::Pvp {

PvpEnemiesController::PvpEnemiesController(PvpEnemiesDataController& data, PvpLeaguesController& leagues,
                                           INamesGenerator& names, PvpRandom& random, const PvpTools& tools)
    : _data(data), _leagues(leagues), _names(names), _random(random), _tools(tools) {}

bool PvpEnemiesController::TryGetEnemy(int id, PvpEnemyModel& enemy) {
    int index = 0;
    return _data.TryGetEnemyModel(id, enemy, index);
}

bool PvpEnemiesController::TryChangeEnemy(const PvpEnemyModel& enemy) {
    return _data.TryChangeEnemy(enemy);
}

int PvpEnemiesController::EnemiesInLeagueCount(int league) {
    return _data.EnemiesInLeagueCount(league);
}

void PvpEnemiesController::GetEnemiesInLeague(std::vector<PvpEnemyModel>& result, int league) {
    _data.GetEnemiesByLeague(result, league);
}

void PvpEnemiesController::NormalizeEnemiesCountInLeague(int league, int count, bool generate, bool remove) {
    const int present = _data.EnemiesInLeagueCount(league);
    bool changed = false;
    if (generate && present < count) {
        GenerateEnemies(league, count - present);
        changed = true;
    } else if (remove && present > count) {
        RemoveEnemies(league, present - count);
        changed = true;
    }
    // Runs even when the count was already right, and ahead of the save so that the pinned score
    // goes into the same write as the fill or trim.
    PinLeader(league);
    if (changed) {
        // A filled or trimmed league survives a killed app.
        _data.Save();
        EnemiesInLeagueChanged.Invoke(league);
    }
}

int PvpEnemiesController::GeneratePlayerScore(int from, int to) {
    return _random.NextInt(from, to);
}

void PvpEnemiesController::GenerateEnemies(int league, int count) {
    const int from = _leagues.NeedScoreForLeague(league);
    // The upper bound is excluded from the draw: with thresholds 100 and 200 the scores run from
    // 100 to 199.
    const int to = _leagues.NeedScoreForLeague(league + 1);
    for (int i = 0; i < count; ++i) {
        PvpEnemyModel enemy;
        enemy.Id = _data.GetNewEnemyId();
        enemy.Nickname = _names.GenerateNickname();
        enemy.Score = GeneratePlayerScore(from, to);
        enemy.LastGameTime = _tools.CurrentTimeInTicks();
        _data.AddNewEnemy(std::move(enemy));
    }
}

void PvpEnemiesController::RemoveEnemies(int league, int count) {
    _scratch.clear();
    _data.GetEnemiesByLeague(_scratch, league);
    // Walks the copied list, so removing from the database does not disturb the loop. A count
    // above the league's size stops at the last opponent.
    for (int i = 0; i < count && i < static_cast<int>(_scratch.size()); ++i) {
        _data.RemoveEnemy(_scratch[static_cast<std::size_t>(i)].Id);
    }
}

void PvpEnemiesController::PinLeader(int league) {
    _scratch.clear();
    _data.GetEnemiesByLeague(_scratch, league);
    if (_scratch.empty()) {
        return;
    }
    const PvpEnemyModel* leader = &_scratch.front();
    for (const PvpEnemyModel& enemy : _scratch) {
        // The strict comparison keeps the first opponent in database order when several share the
        // top score.
        if (enemy.Score > leader->Score) {
            leader = &enemy;
        }
    }
    PvpEnemyModel pinned = *leader;
    // If the next league starts at 200, the leader gets 199, whatever its score was before.
    pinned.Score = _leagues.NeedScoreForLeague(league + 1) - 1;
    pinned.LastGameTime = _tools.CurrentTimeInTicks() + 1;
    _data.TryChangeEnemy(pinned);
}

}  // namespace brevok::Pvp
