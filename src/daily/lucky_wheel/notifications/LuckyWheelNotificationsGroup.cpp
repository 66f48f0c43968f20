/*
 * Decides whether a reminder slot is worth using, from the wheel's state at planning time.
 */
#include "daily/lucky_wheel/notifications/LuckyWheelNotificationsGroup.h"

#include "daily/lucky_wheel/config/LuckyWheelAvailableStateProvider.h"
#include "daily/lucky_wheel/tickets/WheelSpinsCurrencyController.h"
#include "daily/lucky_wheel/tickets/WheelSpinsFreeResetService.h"
#include "daily/lucky_wheel/tickets/WheelTicketsDailyService.h"

namespace brevok::App::LuckyWheel {

bool LuckyWheelNotificationsGroup::IsCanBeScheduled(const app::DateTime& time) const {
    if (!_availability.IsAvailableState()) {
        return false;
    }
    // The comparison is strict: with a reset at 00:00, a slot at exactly 00:00 does not pass by
    // time alone.
    return _currency.CanSpin() || _tickets.CanClaimFree() || time > _reset.TimeOut();
}

}  // namespace brevok::App::LuckyWheel
