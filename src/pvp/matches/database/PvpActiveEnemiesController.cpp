/*
 * Looks up an owner by scanning the list from the front, so a second entry for the same owner is
 * never reached. A result of 0 can also be a stored value, as both fields default to it.
 */
#include "pvp/matches/database/PvpActiveEnemiesController.h"

namespace brevok::Pvp {

int PvpActiveEnemiesController::GetActiveEnemyLeague(app::PlayerType owner) const {
    for (const PvpActiveEnemyModel& enemy : _activeEnemies) {
        if (enemy.EnemyOwner == owner) {
            return enemy.EnemyLeague;
        }
    }
    return 0;
}

int PvpActiveEnemiesController::GetActiveEnemyId(app::PlayerType owner) const {
    for (const PvpActiveEnemyModel& enemy : _activeEnemies) {
        if (enemy.EnemyOwner == owner) {
            return enemy.EnemyId;
        }
    }
    return 0;
}

}  // namespace brevok::Pvp
