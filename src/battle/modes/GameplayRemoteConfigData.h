// The gameplay switches as the configuration ships them, and whether remote values may replace them.
#pragma once

namespace brevok::Gameplays {

struct GameplayRemoteConfigData {
    bool IgnoreRemoteConfig = false;
    // Fighters carry stacks of units.
    bool IsVisualStackingEnabled = true;
    // A fighter group stores the sending building as its Source (on) or the other way round (off).
    bool IsFixWavesSourceAndTargetEnabled = true;
};

}  // namespace brevok::Gameplays
