/*
 * Maps each placement to a fixed string literal, so the returned view stays valid for the whole
 * run.
 */
#include "daily/lucky_wheel/config/ELuckyWheelRequestPlacement.h"

namespace brevok::App::LuckyWheel {

std::string_view LuckyWheelRequestPlacementExtensions::ToText(ELuckyWheelRequestPlacement placement) {
    switch (placement) {
        case ELuckyWheelRequestPlacement::CLICK:
            return "click";
        case ELuckyWheelRequestPlacement::TRIGGERED:
            return "triggered";
        case ELuckyWheelRequestPlacement::AUTOSTART:
            return "autostart";
        case ELuckyWheelRequestPlacement::DEVTOOL:
            return "devtool";
        // Shares the default branch, so a number cast to the enum that matches no member also
        // gives "none".
        case ELuckyWheelRequestPlacement::NONE:
        default:
            return "none";
    }
}

}  // namespace brevok::App::LuckyWheel
