// Tells analytics, once, whether fetched remote values were applied during the very first session
// after installation: checked when the provider first becomes ready. Without an analytics binding it
// does nothing. Subscriptions are undone in Dispose.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Quenby::RemoteConfigs {

class IFirstSessionRemoteConfigsAnalytics;
class IRemoteConfigsProvider;
class RemoteConfigsStateProvider;

class RemoteConfigsOnFirstSessionDetector final : public platform::di::IInitializable,
                                                  public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<IRemoteConfigsProvider&, const RemoteConfigsStateProvider&,
                                        IFirstSessionRemoteConfigsAnalytics*>;
    RemoteConfigsOnFirstSessionDetector(IRemoteConfigsProvider& provider,
                                        const RemoteConfigsStateProvider& states,
                                        IFirstSessionRemoteConfigsAnalytics* analytics);
    RemoteConfigsOnFirstSessionDetector(const RemoteConfigsOnFirstSessionDetector&) = delete;
    RemoteConfigsOnFirstSessionDetector& operator=(const RemoteConfigsOnFirstSessionDetector&) = delete;

    // Subscribes to the provider and checks at once when it is already ready.
    void Initialize() override;
    void Dispose() override;

private:
    void OnReadyStateChanged(bool isReady);
    void Check();

    IRemoteConfigsProvider& _provider;
    const RemoteConfigsStateProvider& _states;
    IFirstSessionRemoteConfigsAnalytics* _analytics = nullptr;
    platform::SubscriptionId _subscription = 0;
};

}  // namespace Quenby::RemoteConfigs
