/*
 * Finds the storage once at construction and reads the values from it per call, falling back to
 * defaults when there is none.
 */
#include "quests/battle_pass/season/BattlePassRemoteConfig.h"

#include "app/remote_configs/RemoteConfigStorageManager.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsExtensions.h"

namespace brevok::BattlePass {

// A null manager leaves the storage null, which both getters check before reading.
BattlePassRemoteConfig::BattlePassRemoteConfig(Quenby::RemoteConfigs::RemoteConfigStorageManagers* storages)
    : _storage(storages != nullptr ? storages->Find(StorageId) : nullptr) {}

bool BattlePassRemoteConfig::IsEnabled() const {
    // The null test comes first, so the storage is dereferenced only when there is one.
    return _storage == nullptr ||
           Quenby::RemoteConfigs::RemoteConfigsExtensions::GetBool(*_storage, EnabledKey, true);
}

int BattlePassRemoteConfig::GetPremiumValuePercent(int defaultValue) const {
    return _storage == nullptr ? defaultValue
                               : Quenby::RemoteConfigs::RemoteConfigsExtensions::GetInt(
                                     *_storage, PremiumValuePercentKey, defaultValue);
}

}  // namespace brevok::BattlePass
