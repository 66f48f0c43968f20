// The level options of the "levels" remote-configuration storage: whether level 1 starts by itself
// on a first run ("levels_auto_start_first_level", default false) and the pause between a decided
// battle and its result screen ("level_finish_delay", seconds, default 0). Read on every call, so
// fetched values count as soon as they apply; without the storage the defaults hold. Main thread.
#pragma once

#include "platform/di/Inject.h"

namespace Quenby::RemoteConfigs {
class RemoteConfigStorageManagers;
}

namespace brevok::Gameplays {

class LevelsRemoteConfigs {
public:
    using Inject = platform::di::Inject<Quenby::RemoteConfigs::RemoteConfigStorageManagers*>;
    explicit LevelsRemoteConfigs(const Quenby::RemoteConfigs::RemoteConfigStorageManagers* storages)
        : _storages(storages) {}

    [[nodiscard]] bool IsAutoStartFirstLevel() const;
    [[nodiscard]] float LevelFinishDelay() const;

private:
    const Quenby::RemoteConfigs::RemoteConfigStorageManagers* _storages = nullptr;
};

}  // namespace brevok::Gameplays
