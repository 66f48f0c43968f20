// The remote switch of the albums: "event_albums_enabled" in storage "events", read anew at every call.
#pragma once

#include <string_view>

#include "platform/di/Inject.h"

namespace Quenby::RemoteConfigs {
class RemoteConfigStorageManager;
class RemoteConfigStorageManagers;
}  // namespace Quenby::RemoteConfigs

namespace brevok::App::Albums {

// IsEnabled is virtual so tests can answer for the storage.
class AlbumsRemoteConfig {
public:
    struct RemoteKeys {
        static constexpr std::string_view Id = "events";
        static constexpr std::string_view event_albums_enabled = "event_albums_enabled";
    };

    using Inject = platform::di::Inject<Quenby::RemoteConfigs::RemoteConfigStorageManagers*>;
    // A missing storage answers every key with its default.
    explicit AlbumsRemoteConfig(Quenby::RemoteConfigs::RemoteConfigStorageManagers* storages);
    virtual ~AlbumsRemoteConfig() = default;
    AlbumsRemoteConfig(const AlbumsRemoteConfig&) = delete;
    AlbumsRemoteConfig& operator=(const AlbumsRemoteConfig&) = delete;

    // The remote value; defaultValue when the storage holds none.
    [[nodiscard]] virtual bool IsEnabled(bool defaultValue) const;

private:
    Quenby::RemoteConfigs::RemoteConfigStorageManager* _storage = nullptr;
};

}  // namespace brevok::App::Albums
