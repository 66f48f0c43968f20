// Reports session starts to the offers: once at the end of the frame offer processing starts,
// then at every update of the app's session information (pauses included).
#pragma once

#include "platform/async/CancellationTokenSource.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::AppInfo {
class SessionInfoProvider;
}

namespace brevok::OfferSystem {

class OffersSessionTracker final : public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<Dravik::AppInfo::SessionInfoProvider&>;
    explicit OffersSessionTracker(Dravik::AppInfo::SessionInfoProvider& sessionInfoProvider);
    OffersSessionTracker(const OffersSessionTracker&) = delete;
    OffersSessionTracker& operator=(const OffersSessionTracker&) = delete;

    void Dispose() override;
    // Starts the delayed tracking without waiting for it; later calls do nothing.
    void StartTrackingDelayed();

    platform::Event<> SessionStarted;

private:
    Dravik::AppInfo::SessionInfoProvider& _sessionInfoProvider;
    platform::CancellationTokenSource _lifetime;
    platform::SubscriptionId _subscription = 0;
    bool _started = false;
};

}  // namespace brevok::OfferSystem
