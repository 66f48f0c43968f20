/*
 * Starts a campaign or PvP level for a quest and announces when that becomes possible or stops
 * being so. CanExecute and the event handlers share one IsAvailable, so the announced value and
 * the queried one follow the same rule. Execute does not check it again, so callers ask first.
 */
#include "quests/game/click/QuestStartGameBehaviours.h"

#include "battle/start/GameStarterService.h"
#include "monetization/ads/core/AdsController.h"
#include "platform/connectivity/Connectivity.h"
#include "quests/game/seams/QuestsPvpTab.h"

namespace brevok::Quests {

void QuestStartGameBehaviour::Initialize() {
    // The event's own flag is ignored, because losing the connection does not block the level once
    // ads are bought.
    _subscriptions.Add(_connectivity.StatusChanged,
                       [this](bool) { InvokeExecuteAvailabilityChanged(IsAvailable()); });
    _subscriptions.Add(_ads.AdsBoughtChanged,
                       [this](bool) { InvokeExecuteAvailabilityChanged(IsAvailable()); });
}

void QuestStartGameBehaviour::Execute(const QuestStartGameData& /*data*/) {
    _starter.StartLevel();
}

bool QuestStartGameBehaviour::CanExecute(const QuestStartGameData& /*data*/) const {
    return IsAvailable();
}

bool QuestStartGameBehaviour::IsAvailable() const {
    return _connectivity.IsConnected() || _ads.IsAdsBought();
}

}  // namespace brevok::Quests

namespace brevok::Quests::StartPvpGame {

void QuestStartPvpGameBehaviour::Initialize() {
    _subscriptions.Add(_connectivity.StatusChanged,
                       [this](bool) { InvokeExecuteAvailabilityChanged(IsAvailable()); });
    _subscriptions.Add(_pvpTab.IsOpenChanged,
                       [this](bool) { InvokeExecuteAvailabilityChanged(IsAvailable()); });
}

void QuestStartPvpGameBehaviour::Execute(const QuestStartPvpGameData& /*data*/) {
    _starter.StartPvpLevel();
}

bool QuestStartPvpGameBehaviour::CanExecute(const QuestStartPvpGameData& /*data*/) const {
    return IsAvailable();
}

bool QuestStartPvpGameBehaviour::IsAvailable() const {
    // Both are required: an open tab without a connection is not enough.
    return _connectivity.IsConnected() && _pvpTab.IsOpen();
}

}  // namespace brevok::Quests::StartPvpGame
