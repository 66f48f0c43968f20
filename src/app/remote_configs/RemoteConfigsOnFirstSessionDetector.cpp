/*
 * Waits for the provider to become ready, then reports to analytics whether the app is in the
 * Remote state at that moment. Initialize covers a provider that is already ready, and
 * OnReadyStateChanged covers one that becomes ready later; both end in Check.
 */
#include "app/remote_configs/RemoteConfigsOnFirstSessionDetector.h"

#include <string>

#include "app/remote_configs/IFirstSessionRemoteConfigsAnalytics.h"
#include "app/remote_configs/IRemoteConfigsProvider.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "platform/core/Log.h"

namespace Quenby::RemoteConfigs {

RemoteConfigsOnFirstSessionDetector::RemoteConfigsOnFirstSessionDetector(
    IRemoteConfigsProvider& provider, const RemoteConfigsStateProvider& states,
    IFirstSessionRemoteConfigsAnalytics* analytics)
    : _provider(provider), _states(states), _analytics(analytics) {}

void RemoteConfigsOnFirstSessionDetector::Initialize() {
    _subscription =
        _provider.ReadyStateChanged.Subscribe([this](bool isReady) { OnReadyStateChanged(isReady); });
    // The event reports changes only, so a provider that became ready before the subscription has
    // to be asked directly.
    if (_provider.IsReadyToUse()) {
        Check();
    }
}

void RemoteConfigsOnFirstSessionDetector::Dispose() {
    // The id may already be 0 here, when the ready signal came earlier and removed the
    // subscription.
    _provider.ReadyStateChanged.Unsubscribe(_subscription);
    _subscription = 0;
}

void RemoteConfigsOnFirstSessionDetector::OnReadyStateChanged(bool isReady) {
    // A not-ready signal keeps the subscription, so waiting continues.
    if (!isReady) {
        return;
    }
    // This runs inside the event's own call, so the event must allow a handler to be removed while
    // it is being invoked.
    _provider.ReadyStateChanged.Unsubscribe(_subscription);
    _subscription = 0;
    Check();
}

void RemoteConfigsOnFirstSessionDetector::Check() {
    // Later sessions, and apps without analytics, leave here with neither a report nor a log line.
    if (_analytics == nullptr || !_analytics->IsFirstSession()) {
        return;
    }
    // Being ready is not enough: a provider that is ready on Saved or Default values counts as not
    // loaded. The flag is set either way, while the tracking call is made only for Remote.
    const bool loaded = _states.CurrentState() == EStoragesState::Remote;
    _analytics->SetFirstSessionRemoteConfigsLoaded(loaded);
    if (loaded) {
        _analytics->TrackFirstSessionRemoteConfigsLoaded();
    }
    platform::Log::Info("RemoteConfigsOnFirstSessionDetector", "Check",
                        std::string("sessionFirstRun = True, isLoaded = ") + (loaded ? "True" : "False"));
}

}  // namespace Quenby::RemoteConfigs
