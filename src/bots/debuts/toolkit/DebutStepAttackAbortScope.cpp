/*
 * Supplies a token that is cancelled by the caller's token or, on request, by an attack on the
 * owner's buildings. The constructor subscribes to two bus events, and both handlers cancel one
 * source that is linked with the caller's token. Those handlers capture this, so an active scope
 * must stay at its address until it has unsubscribed.
 */
#include "bots/debuts/toolkit/DebutStepAttackAbortScope.h"

#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/Fighter.h"

namespace brevok::Bots {

DebutStepAttackAbortScope::DebutStepAttackAbortScope(bool abortWhenAttacked,
                                                     Gameplays::BuildingsEventsBus& buildingsEvents,
                                                     app::PlayerType owner, platform::CancellationToken token)
    : _buildingsEvents(buildingsEvents), _owner(owner), _token(token) {
    // Without the option nothing is subscribed, and _token stays the caller's own.
    if (!abortWhenAttacked) {
        return;
    }
    _isActive = true;
    _attackAbortCts.emplace();
    _linkedCts.emplace(
        platform::CancellationTokenSource::CreateLinkedTokenSource({token, _attackAbortCts->Token()}));
    _token = _linkedCts->Token();
    _sent = _buildingsEvents.FightersSent.Subscribe(
        [this](Gameplays::Building& source, Gameplays::Building& target, int) {
            // Sends between the owner's own buildings do not count as an attack.
            if (target.Owner() == _owner && source.Owner() != _owner) {
                _attackAbortCts->Cancel();
            }
        });
    _attacked = _buildingsEvents.BuildingAttacked.Subscribe(
        [this](Gameplays::Building& building, Gameplays::Fighter& fighter) {
            if (building.Owner() == _owner && fighter.Owner() != _owner) {
                _attackAbortCts->Cancel();
            }
        });
    // Drops the handlers as soon as the caller's token is cancelled, without waiting for Dispose.
    _stopped = token.Register([this] { Unsubscribe(); });
}

void DebutStepAttackAbortScope::Unsubscribe() {
    // Both the token callback and Dispose come here; the zeroed id makes the second call do
    // nothing.
    if (_sent != 0) {
        _buildingsEvents.FightersSent.Unsubscribe(_sent);
        _buildingsEvents.BuildingAttacked.Unsubscribe(_attacked);
        _sent = _attacked = 0;
    }
}

void DebutStepAttackAbortScope::Dispose() {
    if (!_isActive) {
        return;
    }
    _isActive = false;
    // Removed before the rest, so the callback is no longer registered while the sources are torn
    // down.
    _stopped.Dispose();
    Unsubscribe();
    _attackAbortCts->Cancel();
    _attackAbortCts->Dispose();
    _linkedCts->Dispose();
}

}  // namespace brevok::Bots
