/*
 * Each getter looks the storage up afresh and gives its default when the manager pointer or the
 * storage is null.
 */
#include "battle/levels/LevelsRemoteConfigs.h"

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsExtensions.h"

namespace brevok::Gameplays {

namespace Extensions = Quenby::RemoteConfigs::RemoteConfigsExtensions;

bool LevelsRemoteConfigs::IsAutoStartFirstLevel() const {
    const auto* storage = _storages ? _storages->Find("levels") : nullptr;
    // The default stands twice, for a missing storage and as the fallback handed to GetBool, so
    // change both together.
    return storage ? Extensions::GetBool(*storage, "levels_auto_start_first_level", false) : false;
}

float LevelsRemoteConfigs::LevelFinishDelay() const {
    const auto* storage = _storages ? _storages->Find("levels") : nullptr;
    return storage ? Extensions::GetFloat(*storage, "level_finish_delay", 0.0f) : 0.0f;
}

}  // namespace brevok::Gameplays
