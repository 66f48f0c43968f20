// Fires once the local time reaches the running album's end minus the config's lead time, and then
// sets the offer's duration end to the album's end, so the offer ends with the album. Refreshed at
// start, at each of the albums' four events and when its countdown (a per-frame time check)
// reaches the start time; with no album it is unsatisfied and counts nothing down. A lead time
// below 1 throws at start (ending the offer's loop) and is logged with the offer id when an album
// event meets it.
#pragma once

#include <array>

#include "app/time/DateTime.h"
#include "offers/trackers/BaseOfferTracker.h"
#include "offers/trackers/triggers/OfferTriggerConfigs.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace Dravik::AppInfo {
class IDateTimeProvider;
}

namespace brevok::OfferSystem {

class IOffersAlbumsProvider;

class OfferTriggerAlbumEndingTracker final : public BaseOfferTriggerTracker<OfferTriggerAlbumEndingConfig> {
public:
    using Inject = platform::di::Inject<IOffersAlbumsProvider&, Dravik::AppInfo::IDateTimeProvider&>;
    OfferTriggerAlbumEndingTracker(IOffersAlbumsProvider& albums, Dravik::AppInfo::IDateTimeProvider& clock)
        : BaseOfferTriggerTracker("OfferTriggerAlbumEndingTracker"), _albums(albums), _clock(clock) {}
    ~OfferTriggerAlbumEndingTracker() override { InternalStopTracking(); }

    [[nodiscard]] std::string GetDebugInfo() const override;
    // Whether a countdown is running.
    [[nodiscard]] bool IsCountingDown() const { return _countingDown; }

protected:
    void InternalStartTracking() override;
    void InternalStopTracking() override;
    void InternalReset() override { CancelCountdown(); }

private:
    void Refresh();
    void CancelCountdown();
    platform::Task<void> Countdown(app::DateTime start, platform::CancellationToken token);

    IOffersAlbumsProvider& _albums;
    Dravik::AppInfo::IDateTimeProvider& _clock;
    platform::CancellationTokenSource _countdownCts;
    std::array<platform::SubscriptionId, 4> _subscriptions{};
    bool _countingDown = false;
};

}  // namespace brevok::OfferSystem
