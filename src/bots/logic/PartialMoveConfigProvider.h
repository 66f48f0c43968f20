// Whether bots may send half of a building ("gameplay_partial_move_enabled" of the "gameplay"
// remote storage; on when there is no storage or no value). Read once when it is made.
#pragma once

#include "platform/di/Inject.h"

namespace Quenby::RemoteConfigs {
class RemoteConfigStorageManagers;
}

namespace brevok::Bots {

class PartialMoveConfigProvider final {
public:
    static constexpr bool DEFAULT_ENABLED = true;

    using Inject = platform::di::Inject<Quenby::RemoteConfigs::RemoteConfigStorageManagers*>;
    explicit PartialMoveConfigProvider(
        Quenby::RemoteConfigs::RemoteConfigStorageManagers* storages = nullptr);
    PartialMoveConfigProvider(const PartialMoveConfigProvider&) = delete;
    PartialMoveConfigProvider& operator=(const PartialMoveConfigProvider&) = delete;

    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }

private:
    bool _isEnabled = DEFAULT_ENABLED;
};

}  // namespace brevok::Bots
