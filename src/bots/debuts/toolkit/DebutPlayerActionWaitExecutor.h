// Waits for an action of another owner: a send, an attack on the debut's owner, a capture, or a
// building the debut's owner lost. Owners count when they are not Neutral, not the debut's owner,
// and their flag is set (reactToPlayer for Player, reactToEnemyBots for the bots). Main thread.
#pragma once

#include "app/types/PlayerType.h"
#include "bots/debuts/EDebutLifecycleState.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace brevok::Gameplays {
class BuildingsEventsBus;
}

namespace brevok::Bots {

class DebutPlayerActionWaitExecutor {
public:
    // True when the action happens (at once for NONE), false when the token is cancelled. Throws
    // std::logic_error when neither owner flag is set.
    static platform::Task<bool> WaitUntilPlayerActionAsync(EOwnerDebutActionType waitForAction,
                                                           bool reactToPlayer, bool reactToEnemyBots,
                                                           app::PlayerType debutOwner,
                                                           Gameplays::BuildingsEventsBus& buildingsEvents,
                                                           platform::CancellationToken token);
    [[nodiscard]] static bool Counts(app::PlayerType owner, app::PlayerType debutOwner, bool reactToPlayer,
                                     bool reactToEnemyBots);
};

}  // namespace brevok::Bots
