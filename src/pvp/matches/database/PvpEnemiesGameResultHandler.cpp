/*
 * Turns the end of a PvP match into one win or loss for each active opponent. It listens for the
 * game stop from Initialize to Dispose, filters by mode and stop type, passes each result to the
 * game data controller and saves once after the loop, so the whole match costs a single write.
 */
#include "pvp/matches/database/PvpEnemiesGameResultHandler.h"

#include "battle/forces/ForcesBalance.h"
#include "battle/levels/ILevelController.h"
#include "battle/state/GameplayStateController.h"
#include "pvp/matches/database/PvpActiveEnemiesController.h"
#include "pvp/matches/database/PvpEnemiesDataController.h"
#include "pvp/matches/database/PvpEnemiesGameDataController.h"

namespace brevok::Pvp {

PvpEnemiesGameResultHandler::PvpEnemiesGameResultHandler(Gameplays::GameplayStateController& gameplay,
                                                         Gameplays::ILevelController& levels,
                                                         Gameplays::ForcesBalance& forces,
                                                         PvpActiveEnemiesController& active,
                                                         PvpEnemiesGameDataController& games,
                                                         PvpEnemiesDataController& data)
    : _gameplay(gameplay), _levels(levels), _forces(forces), _active(active), _games(games), _data(data) {}

void PvpEnemiesGameResultHandler::Initialize() {
    _stopped =
        _gameplay.GameStopped.Subscribe([this](Gameplays::StopType stopType) { OnGameStopped(stopType); });
}

void PvpEnemiesGameResultHandler::Dispose() {
    // Id 0 means not subscribed, which makes a repeated Dispose harmless.
    if (_stopped != 0) {
        _gameplay.GameStopped.Unsubscribe(_stopped);
        _stopped = 0;
    }
}

void PvpEnemiesGameResultHandler::OnGameStopped(Gameplays::StopType stopType) {
    if (_levels.GameMode() != Gameplays::EGameMode::PVP) {
        return;
    }
    if (stopType != Gameplays::StopType::Win && stopType != Gameplays::StopType::Lose) {
        return;
    }
    // Required by the calls below but not read here; one record serves the whole loop.
    PvpEnemyModel after;
    for (const PvpActiveEnemyModel& enemy : _active.ActiveEnemies()) {
        // When the player lost to two bots and one of them is dead, the living one wins and the
        // dead one loses. After a player's win the first condition already fails and nobody's
        // survival is asked.
        const bool enemyWins =
            stopType == Gameplays::StopType::Lose && _forces.IsPlayerAlive(enemy.EnemyOwner);
        if (enemyWins) {
            // The return value is ignored: an id missing from the database is skipped and the
            // others are still settled.
            _games.SetAsWinner(enemy.EnemyId, after, true);
        } else {
            _games.SetAsLoose(enemy.EnemyId, after, true);
        }
    }
    // The match's results survive a killed app.
    _data.Save();
}

}  // namespace brevok::Pvp
