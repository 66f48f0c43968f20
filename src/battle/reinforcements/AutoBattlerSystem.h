// The automatic battle player's switch, always off in this game: the main menu runs its windows
// queue and the reinforcement offer is offered as usual. Its config is carried but not read.
#pragma once

#include "platform/core/Event.h"

namespace brevok::Gameplays {

struct AutoBattlerConfig {
    bool _increaseLevelNumber = false;
    float _maxLevelDuration = 0.0f;
};

class AutoBattlerSystem {
public:
    [[nodiscard]] bool IsEnabled() const { return false; }
    [[nodiscard]] bool IncreaseLevelNumber() const { return false; }
    void CheckLevelToAutoBattle() {}

    // Never raised.
    platform::Event<bool> EnabledStateChanged;
};

}  // namespace brevok::Gameplays
