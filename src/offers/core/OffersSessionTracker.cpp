/*
 * Relays session updates as SessionStarted events. StartTrackingDelayed launches a detached
 * coroutine that subscribes and raises the first event; Dispose cancels it and unsubscribes.
 */
#include "offers/core/OffersSessionTracker.h"

#include "app/info/session/SessionInfoProvider.h"
#include "platform/async/Async.h"

namespace brevok::OfferSystem {

namespace {

platform::Task<void> TrackDelayed(OffersSessionTracker& tracker,
                                  Dravik::AppInfo::SessionInfoProvider& provider,
                                  platform::SubscriptionId& subscription, platform::CancellationToken token) {
    // Listeners that subscribe later in the same frame still receive the first event.
    co_await platform::WaitEndOfFrame(token);
    // Written through a reference to the tracker's field, so Dispose can find the id.
    subscription = provider.SessionUpdated.Subscribe(
        [&tracker](const Dravik::AppInfo::SessionInfo&) { tracker.SessionStarted.Invoke(); });
    tracker.SessionStarted.Invoke();
}

}  // namespace

OffersSessionTracker::OffersSessionTracker(Dravik::AppInfo::SessionInfoProvider& sessionInfoProvider)
    : _sessionInfoProvider(sessionInfoProvider) {}

void OffersSessionTracker::StartTrackingDelayed() {
    if (_started) {
        return;
    }
    // Never cleared, so tracking cannot be started again after Dispose.
    _started = true;
    TrackDelayed(*this, _sessionInfoProvider, _subscription, _lifetime.Token()).Forget();
}

void OffersSessionTracker::Dispose() {
    _lifetime.Cancel();
    _sessionInfoProvider.SessionUpdated.Unsubscribe(_subscription);
    _subscription = 0;
}

}  // namespace brevok::OfferSystem
