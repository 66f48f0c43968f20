// Why the wheel popup was opened. The values are sent to analytics as the member's name in lower
// case, so they never change. Any thread.
#pragma once

#include <string_view>

namespace brevok::App::LuckyWheel {

enum class ELuckyWheelRequestPlacement { NONE = 0, CLICK = 10, TRIGGERED = 20, AUTOSTART = 30, DEVTOOL = 40 };

class LuckyWheelRequestPlacementExtensions {
public:
    // "none", "click", "triggered", "autostart" or "devtool"; "none" for a value that is no member.
    [[nodiscard]] static std::string_view ToText(ELuckyWheelRequestPlacement placement);
};

}  // namespace brevok::App::LuckyWheel
