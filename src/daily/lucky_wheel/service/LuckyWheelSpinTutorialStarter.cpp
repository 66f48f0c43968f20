/*
 * Answers whether the spin tutorial should start: it must be enabled and a spin affordable.
 */
#include "daily/lucky_wheel/service/LuckyWheelSpinTutorialStarter.h"

#include "daily/lucky_wheel/tickets/WheelSpinsCurrencyController.h"

namespace brevok::App::LuckyWheel {

bool LuckyWheelSpinTutorialStarter::ShouldStart() const {
    return IsEnabled() && _currency.CanSpin();
}

}  // namespace brevok::App::LuckyWheel
