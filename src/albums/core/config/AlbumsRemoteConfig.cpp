/*
 * Looks up one storage at construction and keeps the pointer, so a storage registered later is not
 * picked up by this object.
 */
#include "albums/core/config/AlbumsRemoteConfig.h"

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsExtensions.h"

namespace brevok::App::Albums {

AlbumsRemoteConfig::AlbumsRemoteConfig(Quenby::RemoteConfigs::RemoteConfigStorageManagers* storages)
    : _storage(storages != nullptr ? storages->Find(RemoteKeys::Id) : nullptr) {}

bool AlbumsRemoteConfig::IsEnabled(bool defaultValue) const {
    // The null check comes first because the storage is dereferenced for the read.
    return _storage != nullptr ? Quenby::RemoteConfigs::RemoteConfigsExtensions::GetBool(
                                     *_storage, RemoteKeys::event_albums_enabled, defaultValue)
                               : defaultValue;
}

}  // namespace brevok::App::Albums
