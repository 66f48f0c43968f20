/*
 * Turns bus events into one awaitable result. A wait subscribes to a single event, chosen by the
 * awaited action, and its handler filters by owner before it completes the shared source.
 * Cancelling the token completes the same source with false, so whichever comes first decides. The
 * subscription is removed on the normal path and on an exception alike.
 */
#include "bots/debuts/toolkit/DebutPlayerActionWaitExecutor.h"

#include <stdexcept>

#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "platform/async/CancellationRegistration.h"
#include "platform/async/TaskCompletionSource.h"

namespace brevok::Bots {

// Neutral and the debut's own side are rejected before the flags are looked at, so no setting can
// make them count.
bool DebutPlayerActionWaitExecutor::Counts(app::PlayerType owner, app::PlayerType debutOwner,
                                           bool reactToPlayer, bool reactToEnemyBots) {
    if (owner == app::PlayerType::Neutral || owner == debutOwner) {
        return false;
    }
    return owner == app::PlayerType::Player ? reactToPlayer : reactToEnemyBots;
}

platform::Task<bool> DebutPlayerActionWaitExecutor::WaitUntilPlayerActionAsync(
    EOwnerDebutActionType waitForAction, bool reactToPlayer, bool reactToEnemyBots,
    app::PlayerType debutOwner, Gameplays::BuildingsEventsBus& buildingsEvents,
    platform::CancellationToken token) {
    if (waitForAction == EOwnerDebutActionType::NONE) {
        co_return true;
    }
    // With both flags off, Counts would reject each event and the wait could end only by
    // cancellation, so this is refused up front.
    if (!reactToPlayer && !reactToEnemyBots) {
        throw std::logic_error(
            "DebutPlayerActionWaitExecutor->WaitUntilPlayerActionAsync: No reaction owner is enabled.");
    }
    platform::TaskCompletionSource<bool> source;
    platform::SubscriptionId sent = 0;
    platform::SubscriptionId changed = 0;
    if (waitForAction == EOwnerDebutActionType::SENT_FIGHTERS ||
        waitForAction == EOwnerDebutActionType::ATTACK_OWNER) {
        // The handlers capture by value, source included, and hold no references to this
        // coroutine's locals. This relies on copies of source completing the same task.
        sent = buildingsEvents.FightersSent.Subscribe(
            [=](Gameplays::Building& from, Gameplays::Building& to, int) mutable {
                if (!Counts(from.Owner(), debutOwner, reactToPlayer, reactToEnemyBots)) {
                    return;
                }
                // A plain send ends the wait for SENT_FIGHTERS whatever its target; ATTACK_OWNER
                // also needs the target to belong to the debut's owner.
                if (waitForAction == EOwnerDebutActionType::ATTACK_OWNER && to.Owner() != debutOwner) {
                    return;
                }
                source.TrySetResult(true);
            });
    } else {
        // Here the new owner is the one that acts. Neutral to Player with reactToPlayer set counts
        // as a capture, but not as LOST_BUILDING, which also needs the debut's owner as the old
        // one.
        changed = buildingsEvents.BuildingOwnerChanged.Subscribe(
            [=](Gameplays::Building&, app::PlayerType newOwner, app::PlayerType oldOwner) mutable {
                if (newOwner == oldOwner || !Counts(newOwner, debutOwner, reactToPlayer, reactToEnemyBots)) {
                    return;
                }
                if (waitForAction == EOwnerDebutActionType::LOST_BUILDING && oldOwner != debutOwner) {
                    return;
                }
                source.TrySetResult(true);
            });
    }
    // Kept in a named local so that the registration lasts through the co_await below.
    platform::CancellationRegistration registration =
        token.Register([source]() mutable { source.TrySetResult(false); });
    bool result = false;
    try {
        result = co_await source.Task();
    } catch (...) {
        // Only one of the two ids was assigned; the other is still 0, and the code relies on
        // Unsubscribe accepting that.
        buildingsEvents.FightersSent.Unsubscribe(sent);
        buildingsEvents.BuildingOwnerChanged.Unsubscribe(changed);
        throw;
    }
    buildingsEvents.FightersSent.Unsubscribe(sent);
    buildingsEvents.BuildingOwnerChanged.Unsubscribe(changed);
    co_return result;
}

}  // namespace brevok::Bots
