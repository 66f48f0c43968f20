// The remote switch of daily operations: "event_daily_operations_enabled" in storage "events", read
// anew at every call.
#pragma once

#include <string_view>

#include "platform/di/Inject.h"

namespace Quenby::RemoteConfigs {
class RemoteConfigStorageManager;
class RemoteConfigStorageManagers;
}  // namespace Quenby::RemoteConfigs

namespace brevok::App::DailyOperations::Configs {

// IsEnabled is virtual so tests can answer for the storage.
class DailyOperationsRemoteConfig {
public:
    struct RemoteKeys {
        static constexpr std::string_view Id = "events";
        static constexpr std::string_view event_daily_operations_enabled = "event_daily_operations_enabled";
    };

    using Inject = platform::di::Inject<Quenby::RemoteConfigs::RemoteConfigStorageManagers*>;
    // A missing storage answers every key with its default.
    explicit DailyOperationsRemoteConfig(Quenby::RemoteConfigs::RemoteConfigStorageManagers* storages);
    virtual ~DailyOperationsRemoteConfig() = default;
    DailyOperationsRemoteConfig(const DailyOperationsRemoteConfig&) = delete;
    DailyOperationsRemoteConfig& operator=(const DailyOperationsRemoteConfig&) = delete;

    // The remote value; defaultValue when the storage holds none.
    [[nodiscard]] virtual bool IsEnabled(bool defaultValue) const;

private:
    Quenby::RemoteConfigs::RemoteConfigStorageManager* _storage = nullptr;
};

}  // namespace brevok::App::DailyOperations::Configs
