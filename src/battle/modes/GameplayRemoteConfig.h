// The gameplay switches as remote configuration sets them: the "gameplay" storage's
// "gameplay_visual_stacking_enabled" and "gameplay_fix_waves_source_and_target", with the shipped
// values as defaults (and alone when the config ignores remote values or there is no storage).
// Read once, when the battle container makes it; later remote updates are not seen.
#pragma once

#include "battle/modes/GameplayConfig.h"
#include "platform/di/Inject.h"

namespace Quenby::RemoteConfigs {
class RemoteConfigStorageManagers;
}

namespace brevok::Gameplays {

class GameplayRemoteConfig final {
public:
    using Inject = platform::di::Inject<Quenby::RemoteConfigs::RemoteConfigStorageManagers*, GameplayConfig&>;
    GameplayRemoteConfig(Quenby::RemoteConfigs::RemoteConfigStorageManagers* storages,
                         GameplayConfig& config);
    GameplayRemoteConfig(const GameplayRemoteConfig&) = delete;
    GameplayRemoteConfig& operator=(const GameplayRemoteConfig&) = delete;

    [[nodiscard]] bool IsVisualStackingEnabled() const { return _isVisualStackingEnabled; }
    [[nodiscard]] bool IsFixWavesSourceAndTargetEnabled() const { return _isFixWavesSourceAndTargetEnabled; }

private:
    bool _isVisualStackingEnabled = false;
    bool _isFixWavesSourceAndTargetEnabled = false;
};

}  // namespace brevok::Gameplays
