/*
 * Keeps the count of held-back points and the live player, raising the matching event after each
 * write, so listeners read the new value.
 */
#include "quests/battle_pass/panel/BattlePassQuestStarsContext.h"

namespace brevok::BattlePass {

void BattlePassQuestStarsContext::AddPoints(int amount) {
    _pendingPoints += amount;
    DisplayedPointsChanged.Invoke();
}

void BattlePassQuestStarsContext::PresentPoint() {
    _pendingPoints -= 1;
    DisplayedPointsChanged.Invoke();
}

void BattlePassQuestStarsContext::Clear() {
    _pendingPoints = 0;
    DisplayedPointsChanged.Invoke();
}

void BattlePassQuestStarsContext::SetPlayer(UIBattlePassQuestStarsPlayer* player) {
    // Setting the same player again raises nothing, so the endpoints do not register twice.
    if (_player == player) {
        return;
    }
    _player = player;
    PlayerChanged.Invoke();
}

}  // namespace brevok::BattlePass
