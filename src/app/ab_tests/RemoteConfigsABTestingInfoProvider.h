// The A/B test and group from the "ab_test" storage (keys "ab_test" and "ab_test_group"). Becomes
// initialized when the remote-configuration provider is ready; successful only when fetched values
// are in use (state Remote). Needs the "ab_test" storage to be declared: without it construction
// fails like a missing binding. Subscriptions are undone in Dispose.
#pragma once

#include "app/ab_tests/IABTestingInfoProvider.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Quenby::RemoteConfigs {
class IRemoteConfigsProvider;
class RemoteConfigStorageManager;
class RemoteConfigStorageManagers;
class RemoteConfigsStateProvider;
}  // namespace Quenby::RemoteConfigs

namespace Dravik::ABTesting {

class RemoteConfigsABTestingInfoProvider final : public IABTestingInfoProvider,
                                                 public platform::di::IInitializable,
                                                 public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<IABTestingInfoProvider>;
    using Inject = platform::di::Inject<Quenby::RemoteConfigs::IRemoteConfigsProvider&,
                                        const Quenby::RemoteConfigs::RemoteConfigsStateProvider&,
                                        const Quenby::RemoteConfigs::RemoteConfigStorageManagers&>;
    RemoteConfigsABTestingInfoProvider(Quenby::RemoteConfigs::IRemoteConfigsProvider& provider,
                                       const Quenby::RemoteConfigs::RemoteConfigsStateProvider& states,
                                       const Quenby::RemoteConfigs::RemoteConfigStorageManagers& storages);
    RemoteConfigsABTestingInfoProvider(const RemoteConfigsABTestingInfoProvider&) = delete;
    RemoteConfigsABTestingInfoProvider& operator=(const RemoteConfigsABTestingInfoProvider&) = delete;

    // Subscribes to the provider; marks initialized at once when it is already ready.
    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsInitialized() const override { return _isInitialized; }
    [[nodiscard]] bool IsInitializedSuccessful() const override { return _isInitializedSuccessful; }
    [[nodiscard]] std::string AbTestingId() const override;
    [[nodiscard]] std::string AbTestingVariantId() const override;

private:
    void MarkInitialized();

    Quenby::RemoteConfigs::IRemoteConfigsProvider& _provider;
    const Quenby::RemoteConfigs::RemoteConfigsStateProvider& _states;
    const Quenby::RemoteConfigs::RemoteConfigStorageManager& _storage;
    platform::SubscriptionId _subscription = 0;
    bool _isInitialized = false;
    bool _isInitializedSuccessful = false;
};

}  // namespace Dravik::ABTesting
