// Keeps the social back end's cumulative-revenue threshold on the remote value
// "analytic_social_event_ads_cumulative_amount" of the "analytic" storage (0 when absent), read at
// start and again at every update of the storage and every change of the remote-configuration state
// (a storage is updated before the app moves to the new state, so the update alone would still read
// the old values). Without remote configuration the threshold stays 30.
#pragma once

#include <string_view>

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "services/analytics/wrappers/SocialAnalyticsCumulativeRevenue.h"

namespace Dravik::Analytics {

class SocialAnalyticsRemoteConfig final : public platform::di::IInitializable,
                                          public platform::di::IDisposable {
public:
    static constexpr std::string_view StorageId = "analytic";
    static constexpr std::string_view AmountKey = "analytic_social_event_ads_cumulative_amount";

    using Inject = platform::di::Inject<SocialAnalyticsCumulativeRevenue&,
                                        Quenby::RemoteConfigs::RemoteConfigStorageManagers*,
                                        Quenby::RemoteConfigs::RemoteConfigsStateProvider*>;
    SocialAnalyticsRemoteConfig(SocialAnalyticsCumulativeRevenue& cumulativeRevenue,
                                Quenby::RemoteConfigs::RemoteConfigStorageManagers* storages,
                                Quenby::RemoteConfigs::RemoteConfigsStateProvider* states)
        : _cumulativeRevenue(cumulativeRevenue),
          _storageManager(storages ? storages->Find(StorageId) : nullptr),
          _states(states) {}
    SocialAnalyticsRemoteConfig(const SocialAnalyticsRemoteConfig&) = delete;
    SocialAnalyticsRemoteConfig& operator=(const SocialAnalyticsRemoteConfig&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    void Apply();

    SocialAnalyticsCumulativeRevenue& _cumulativeRevenue;
    Quenby::RemoteConfigs::RemoteConfigStorageManager* _storageManager;
    Quenby::RemoteConfigs::RemoteConfigsStateProvider* _states;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace Dravik::Analytics
