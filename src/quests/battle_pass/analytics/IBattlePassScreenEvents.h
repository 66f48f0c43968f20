// What the analytics hear of the battle-pass screen: it opened, with whether the pass was available,
// the reached level and the premium flag of the snapshot it opened with, and the placement. The
// screen controller implements it.
#pragma once

#include <string>

#include "platform/core/Event.h"

namespace brevok::BattlePass {

class IBattlePassScreenEvents {
public:
    virtual ~IBattlePassScreenEvents() = default;

    // (is available, reached level, is premium activated, placement).
    platform::Event<bool, int, bool, const std::string&> ScreenOpenedForAnalytics;
};

}  // namespace brevok::BattlePass
