/*
 * Works out when the lead time before the album's end begins, and either fires at once or waits
 * for that moment. Album events and the finished countdown all lead back to Refresh, which decides
 * anew from the current album data. _countdownCts and _countingDown describe the one countdown
 * that may be pending.
 */
#include "offers/trackers/triggers/OfferTriggerAlbumEndingTracker.h"

#include <stdexcept>

#include "app/info/IDateTimeProvider.h"
#include "offers/trackers/IOffersAlbumsProvider.h"
#include "platform/async/Async.h"

namespace brevok::OfferSystem {

std::string OfferTriggerAlbumEndingTracker::GetDebugInfo() const {
    return "Minutes before album end: " + std::to_string(Config().TimeBeforeEndMinutes());
}

void OfferTriggerAlbumEndingTracker::InternalStartTracking() {
    InternalStopTracking();
    const auto refresh = [this] { RunGuarded("OnAlbumsChanged", [&] { Refresh(); }); };
    _subscriptions[0] = _albums.Initialized.Subscribe(refresh);
    _subscriptions[1] = _albums.DataLoaded.Subscribe(refresh);
    // Copies refresh into the handler, because the local lambda is gone once this method returns.
    _subscriptions[2] = _albums.DataUpdated.Subscribe([refresh](bool) { refresh(); });
    _subscriptions[3] = _albums.Expired.Subscribe(refresh);
    Refresh();
}

void OfferTriggerAlbumEndingTracker::InternalStopTracking() {
    _albums.Initialized.Unsubscribe(_subscriptions[0]);
    _albums.DataLoaded.Unsubscribe(_subscriptions[1]);
    _albums.DataUpdated.Unsubscribe(_subscriptions[2]);
    _albums.Expired.Unsubscribe(_subscriptions[3]);
    _subscriptions.fill(0);
    // The countdown uses this, so it has to be cancelled along with the subscriptions, also on
    // destruction.
    CancelCountdown();
}

void OfferTriggerAlbumEndingTracker::CancelCountdown() {
    _countdownCts.Cancel();
    _countdownCts.Dispose();
    _countingDown = false;
}

void OfferTriggerAlbumEndingTracker::Refresh() {
    // Drops the earlier countdown first, so a changed album end cannot leave two running.
    CancelCountdown();
    const int minutes = Config().TimeBeforeEndMinutes();
    if (minutes < 1) {
        throw std::out_of_range(std::string("TimeBeforeEndMinutes: ") +
                                OfferTriggerAlbumEndingConfig::LeadTimeError);
    }
    app::DateTime end;
    if (!_albums.TryGetActiveEndTime(end)) {
        MarkAsUnsatisfied();
        return;
    }
    app::DateTime start;
    // An end of 18:00 with 90 minutes gives 16:30. The cast comes first so that the product is
    // computed in 64 bits. If the result lies before the earliest DateTime, the minimum is used
    // and the trigger fires at once.
    if (!end.TryAddTicks(-static_cast<std::int64_t>(minutes) * 60 * app::DateTime::TicksPerSecond, start)) {
        start = app::DateTime::MinValue();
    }
    if (_clock.Now() >= start) {
        // Set before MarkAsSatisfied, so the end time is already in place when the trigger fires.
        GetOfferDefinition().TimeDefinition().SetDurationEndTime(OfferId(), end);
        MarkAsSatisfied();
        return;
    }
    MarkAsUnsatisfied();
    _countdownCts = platform::CancellationTokenSource();
    // Set before the call, since Countdown clears the flag when it completes and a later
    // assignment would overwrite that.
    _countingDown = true;
    Countdown(start, _countdownCts.Token()).Forget();
}

platform::Task<void> OfferTriggerAlbumEndingTracker::Countdown(app::DateTime start,
                                                               platform::CancellationToken token) {
    co_await platform::WaitUntil([this, start] { return _clock.Now() >= start; }, token);
    _countingDown = false;
    // Goes through Refresh instead of firing directly, so an album end that has moved meanwhile
    // starts a new wait.
    RunGuarded("Countdown", [&] { Refresh(); });
}

}  // namespace brevok::OfferSystem
