/*
 * Settles both switches in the constructor, in two layers: shipped values first, then remote ones
 * over them if allowed. The getters afterwards only return the stored results.
 */
#include "battle/modes/GameplayRemoteConfig.h"

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsExtensions.h"

namespace brevok::Gameplays {

GameplayRemoteConfig::GameplayRemoteConfig(Quenby::RemoteConfigs::RemoteConfigStorageManagers* storages,
                                           GameplayConfig& config) {
    const GameplayRemoteConfigData& local = config.RemoteConfigData;
    // Assigned before the early return below, which would otherwise leave both switches at the
    // members' default of false.
    _isVisualStackingEnabled = local.IsVisualStackingEnabled;
    _isFixWavesSourceAndTargetEnabled = local.IsFixWavesSourceAndTargetEnabled;
    // The manager pointer may be null; that is treated like a missing "gameplay" storage.
    const Quenby::RemoteConfigs::RemoteConfigStorageManager* storage =
        storages ? storages->Find("gameplay") : nullptr;
    if (local.IgnoreRemoteConfig || !storage) {
        return;
    }
    namespace Extensions = Quenby::RemoteConfigs::RemoteConfigsExtensions;
    // The shipped value is passed as the default for this key, so each switch falls back
    // separately.
    _isVisualStackingEnabled =
        Extensions::GetBool(*storage, "gameplay_visual_stacking_enabled", local.IsVisualStackingEnabled);
    _isFixWavesSourceAndTargetEnabled = Extensions::GetBool(*storage, "gameplay_fix_waves_source_and_target",
                                                            local.IsFixWavesSourceAndTargetEnabled);
}

}  // namespace brevok::Gameplays
