#include "daily/lucky_wheel/tickets/LuckyWheelTicketsShopService.h"

#include <string>

#include "daily/lucky_wheel/tickets/WheelSpinsCurrencyController.h"
#include "economy/minishop/IMiniShopPopupController.h"

namespace brevok::App::LuckyWheel {

void LuckyWheelTicketsShopService::ShowTicketsShop() {
    // Not awaited: the wheel stays usable behind the shop, and a failed flow is logged.
    _miniShop.ShowCurrencyPopupAsync(std::string(WheelSpinsCurrencyController::CurrencyId)).Forget();
    TicketsShopRequested.Invoke();
}

}  // namespace brevok::App::LuckyWheel
