// Whether the send-half toggle exists and from which campaign level it shows: the "gameplay"
// storage's "gameplay_partial_move_enabled" (default false) and
// "gameplay_partial_move_show_from_level" (default 0). Read at every question, so a remote update
// applies at the toggle's next showing. Without a storage the defaults answer.
#pragma once

#include "platform/di/Inject.h"

namespace Quenby::RemoteConfigs {
class RemoteConfigStorageManagers;
}

namespace brevok::Gameplays {

class PartialMoveRemoteConfig final {
public:
    using Inject = platform::di::Inject<Quenby::RemoteConfigs::RemoteConfigStorageManagers*>;
    explicit PartialMoveRemoteConfig(Quenby::RemoteConfigs::RemoteConfigStorageManagers* storages)
        : _storages(storages) {}

    [[nodiscard]] bool IsEnabled() const;
    [[nodiscard]] int ShowFromLevel() const;

private:
    Quenby::RemoteConfigs::RemoteConfigStorageManagers* _storages = nullptr;
};

class PartialMoveConfigProvider final {
public:
    using Inject = platform::di::Inject<PartialMoveRemoteConfig&>;
    explicit PartialMoveConfigProvider(PartialMoveRemoteConfig& remoteConfig) : _remoteConfig(remoteConfig) {}

    [[nodiscard]] bool IsEnabled() const { return _remoteConfig.IsEnabled(); }
    [[nodiscard]] int ShowFromLevel() const { return _remoteConfig.ShowFromLevel(); }

private:
    PartialMoveRemoteConfig& _remoteConfig;
};

}  // namespace brevok::Gameplays
