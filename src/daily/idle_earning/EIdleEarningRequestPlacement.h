// Who asked for the idle popup; its analytics placement is the member name in lower case.
#pragma once

#include <string_view>

namespace brevok::IdleEarning {

enum class EIdleEarningRequestPlacement {
    NONE = 0,
    CLICK = 10,
    TRIGGERED = 20,
    AUTOSTART = 30,
    DEVTOOL = 40
};

[[nodiscard]] constexpr std::string_view PlacementName(EIdleEarningRequestPlacement placement) {
    switch (placement) {
        case EIdleEarningRequestPlacement::CLICK:
            return "click";
        case EIdleEarningRequestPlacement::TRIGGERED:
            return "triggered";
        case EIdleEarningRequestPlacement::AUTOSTART:
            return "autostart";
        case EIdleEarningRequestPlacement::DEVTOOL:
            return "devtool";
        default:
            return "none";
    }
}

}  // namespace brevok::IdleEarning
