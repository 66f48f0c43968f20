/*
 * Copies a remote integer into the shared SocialAnalyticsCumulativeRevenue object, once at start
 * and again on each notification until Dispose.
 */
#include "services/analytics/wrappers/SocialAnalyticsRemoteConfig.h"

#include "app/remote_configs/RemoteConfigsExtensions.h"

namespace Dravik::Analytics {

void SocialAnalyticsRemoteConfig::Initialize() {
    // Returning before any subscription keeps Apply, which dereferences the storage manager
    // unchecked, from running without one.
    if (_storageManager == nullptr) {
        return;
    }
    _subscriptions.Add(_storageManager->Updated, [this](Quenby::RemoteConfigs::EStoragesState) { Apply(); });
    if (_states != nullptr) {
        _subscriptions.Add(_states->StateChanged, [this](Quenby::RemoteConfigs::EStoragesState) { Apply(); });
    }
    Apply();
}

void SocialAnalyticsRemoteConfig::Dispose() {
    _subscriptions.Clear();
}

void SocialAnalyticsRemoteConfig::Apply() {
    _cumulativeRevenue.SetAdsCumulativeAmount(
        Quenby::RemoteConfigs::RemoteConfigsExtensions::GetInt(*_storageManager, AmountKey, 0));
}

}  // namespace Dravik::Analytics
