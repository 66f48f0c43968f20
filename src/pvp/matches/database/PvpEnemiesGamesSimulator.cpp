/*
 * Runs timed passes in which rested opponents play invented games. FixedTick decides when a pass
 * is due, SimulatePass saves and announces it, and SimulateLeague picks who plays and who wins,
 * then runs neighbouring leagues that someone moved into. The nested runs reuse the same snapshot
 * list, so they must come after the loop over it.
 */
#include "pvp/matches/database/PvpEnemiesGamesSimulator.h"

#include "battle/state/GameplayStateController.h"
#include "platform/loop/FrameLoop.h"
#include "pvp/matches/config/IPvpAvailability.h"
#include "pvp/matches/database/PvpEnemiesController.h"
#include "pvp/matches/database/PvpEnemiesDataController.h"
#include "pvp/matches/database/PvpEnemiesGameDataController.h"
#include "pvp/matches/database/PvpEnemiesGamesSimulatorConfig.h"
#include "pvp/matches/leagues/PvpLeaguesController.h"
#include "pvp/matches/leagues/PvpPlayerLeagueController.h"
#include "pvp/matches/random/PvpRandom.h"
#include "pvp/matches/random/PvpTools.h"

namespace brevok::Pvp {

PvpEnemiesGamesSimulator::PvpEnemiesGamesSimulator(
    const PvpEnemiesGamesSimulatorConfig& config, IPvpAvailability& availability,
    Gameplays::GameplayStateController& gameplay, PvpPlayerLeagueController& playerLeague,
    PvpEnemiesController& enemies, PvpEnemiesDataController& data, PvpEnemiesGameDataController& games,
    PvpLeaguesController& leagues, PvpRandom& random, const PvpTools& tools, platform::FrameLoop& loop)
    : _config(config),
      _availability(availability),
      _gameplay(gameplay),
      _playerLeague(playerLeague),
      _enemies(enemies),
      _data(data),
      _games(games),
      _leagues(leagues),
      _random(random),
      _tools(tools),
      _loop(loop) {}

void PvpEnemiesGamesSimulator::FixedTick() {
    // Returns without moving the timer, so a pass that came due during a battle runs on the first
    // tick after it.
    if (!_availability.IsAvailable() || _gameplay.IsGameStarted()) {
        return;
    }
    const double time = _loop.GetClock().Time();
    if (time < _nextPassTime) {
        return;
    }
    // Counted from now, not from the missed due time: with a delay of 30, a pass at 100 sets the
    // next to 130, and long pauses are not made up for by extra passes.
    _nextPassTime = time + _config.SimulateDelay;
    SimulatePass();
}

bool PvpEnemiesGamesSimulator::SimulatePass() {
    const int league = _playerLeague.League();
    if (!SimulateLeague(league, true)) {
        return false;
    }
    // The opponents' new scores survive a killed app.
    _data.Save();
    EnemiesScoresChanged.Invoke(league);
    return true;
}

bool PvpEnemiesGamesSimulator::SimulateLeague(int league, bool canLeaveLeague) {
    const std::int64_t now = _tools.CurrentTimeInTicks();
    // Drawn once per call, so all opponents of the league share the same rest time in this run.
    // The product is taken in double to keep precision at large tick counts.
    const auto rest =
        static_cast<std::int64_t>(static_cast<double>(_random.NextFloat(_config.SimulateFightsDelay)) *
                                  static_cast<double>(PvpTools::TicksPerSecond));
    // The league query appends, hence the clear. The copies keep the loop steady while games
    // change scores in the database.
    _snapshot.clear();
    _enemies.GetEnemiesInLeague(_snapshot, league);
    bool played = false;
    bool dropped = false;
    bool rose = false;
    PvpEnemyModel after;
    for (const PvpEnemyModel& enemy : _snapshot) {
        // A leader pinned one tick ahead can give -1 here, which is below even a rest of 0, so it
        // sits out.
        if (now - enemy.LastGameTime < rest) {
            continue;
        }
        // With a probability of 0.25, a draw of 0.2 plays and 0.3 does not.
        if (_random.NextFloat() > _config.FightProbability) {
            continue;
        }
        const bool win = _random.NextFloat() <= _config.WinProbability;
        const bool changed = win ? _games.SetAsWinner(enemy.Id, after, canLeaveLeague)
                                 : _games.SetAsLoose(enemy.Id, after, canLeaveLeague);
        // A game refused for crossing a league border was not played.
        played = played || changed;
        // after is read only for a game that took place; a refused one leaves no new score to
        // judge.
        if (canLeaveLeague && changed) {
            const int newLeague = _leagues.GetLeague(after.Score);
            dropped = dropped || newLeague < league;
            rose = rose || newLeague > league;
        }
    }
    // The nested runs forbid leaving, so the recursion ends after one level. Their results need
    // not be added to played: an opponent can only have moved by playing, so it is already true.
    if (canLeaveLeague) {
        if (dropped) {
            SimulateLeague(league - 1, false);
        }
        if (rose) {
            SimulateLeague(league + 1, false);
        }
    }
    return played;
}

}  // namespace brevok::Pvp
