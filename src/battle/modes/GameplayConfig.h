// The gameplay configuration asset: the shipped switches.
#pragma once

#include "battle/modes/GameplayRemoteConfigData.h"

namespace brevok::Gameplays {

struct GameplayConfig {
    GameplayRemoteConfigData RemoteConfigData;
};

}  // namespace brevok::Gameplays
