/*
 * Listens to the albums provider and recomputes the condition from scratch at each event, so no
 * event's payload has to be trusted or remembered.
 */
#include "offers/trackers/targets/OfferTargetAlbumActiveTracker.h"

#include "offers/trackers/IOffersAlbumsProvider.h"

namespace brevok::OfferSystem {

std::string OfferTargetAlbumActiveTracker::GetDebugInfo() const {
    return std::string("ALBUM ACTIVE: ") + (Config().Status() ? "True" : "False");
}

void OfferTargetAlbumActiveTracker::InternalStartTracking() {
    // Drops earlier subscriptions first; a second start would otherwise overwrite their ids and
    // leave handlers that could no longer be removed.
    InternalStopTracking();
    const auto evaluate = [this] { RunGuarded("OnAlbumsChanged", [&] { Evaluate(); }); };
    _subscriptions[0] = _albums.Initialized.Subscribe(evaluate);
    _subscriptions[1] = _albums.DataLoaded.Subscribe(evaluate);
    _subscriptions[2] = _albums.DataUpdated.Subscribe([evaluate](bool) { evaluate(); });
    _subscriptions[3] = _albums.Expired.Subscribe(evaluate);
    // Counts an album already running at start, without waiting for an event.
    Evaluate();
}

void OfferTargetAlbumActiveTracker::InternalStopTracking() {
    _albums.Initialized.Unsubscribe(_subscriptions[0]);
    _albums.DataLoaded.Unsubscribe(_subscriptions[1]);
    _albums.DataUpdated.Unsubscribe(_subscriptions[2]);
    _albums.Expired.Unsubscribe(_subscriptions[3]);
    _subscriptions.fill(0);
}

void OfferTargetAlbumActiveTracker::Evaluate() {
    app::DateTime end;
    // With status false the condition holds while no album runs, since false == false. The end
    // time itself is not used.
    ChangeSatisfiedResult(_albums.TryGetActiveEndTime(end) == Config().Status());
}

}  // namespace brevok::OfferSystem
