/*
 * Reads the threshold from the storage on demand and passes the storage's update event on without
 * its state argument.
 */
#include "quests/game/remote/QuestsRemoteConfig.h"

#include "app/remote_configs/RemoteConfigStorageManager.h"
#include "app/remote_configs/RemoteConfigsExtensions.h"

namespace brevok::Quests::Remote {

QuestsRemoteConfig::QuestsRemoteConfig(Quenby::RemoteConfigs::RemoteConfigStorageManager& storage)
    : _storage(storage) {
    _subscriptions.Add(_storage.Updated, [this](Quenby::RemoteConfigs::EStoragesState) { Updated.Invoke(); });
}

int QuestsRemoteConfig::QuestsStartShowFromLevel() const {
    // With the fallback of 0, level 0 already passes the activator's check.
    return Quenby::RemoteConfigs::RemoteConfigsExtensions::GetInt(_storage, QuestsStartShowFromLevelKey, 0);
}

}  // namespace brevok::Quests::Remote
