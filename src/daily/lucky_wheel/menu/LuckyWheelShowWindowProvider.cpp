/*
 * Decides whether the wheel opens by itself in the main menu, and with which placement.
 * ShouldShowWindow, IsReadyToShow and RequestShowWindow share IsFitsAllConditions, so they apply
 * the same rules. The check changes nothing; only RequestShowWindow uses up the stored flag and
 * the per-run flag.
 */
#include "daily/lucky_wheel/menu/LuckyWheelShowWindowProvider.h"

#include "daily/lucky_wheel/config/LuckyWheelAvailableStateProvider.h"
#include "daily/lucky_wheel/menu/LuckyWheelShowDataProvider.h"
#include "daily/lucky_wheel/service/LuckyWheelService.h"
#include "daily/lucky_wheel/tickets/WheelSpinsCurrencyController.h"
#include "daily/lucky_wheel/tickets/WheelTicketsDailyService.h"
#include "menu/shell/WindowOrderIds.h"

namespace brevok::App::LuckyWheel {

LuckyWheelShowWindowProvider::LuckyWheelShowWindowProvider(LuckyWheelAvailableStateProvider& availability,
                                                           LuckyWheelService& service,
                                                           LuckyWheelShowDataProvider& showData,
                                                           WheelSpinsCurrencyController& currency,
                                                           WheelTicketsDailyService& tickets)
    : _availability(availability),
      _service(service),
      _showData(showData),
      _currency(currency),
      _tickets(tickets),
      _windowOrderId(Menu::WindowOrderIds::RouletteV1) {}

bool LuckyWheelShowWindowProvider::ShouldShowWindow(std::string_view) {
    return IsFitsAllConditions().first;
}

std::pair<bool, ELuckyWheelRequestPlacement> LuckyWheelShowWindowProvider::IsReadyToShow() const {
    return IsFitsAllConditions();
}

std::pair<bool, ELuckyWheelRequestPlacement> LuckyWheelShowWindowProvider::IsFitsAllConditions() const {
    const bool available = _availability.IsAvailableState();
    // Tested first, so TRIGGERED wins when both cases hold. The stored flag keeps it from
    // repeating while the player stays on that level.
    if (available && _availability.ShouldShowOnCurrentLevel() && !_showData.WasShownOnLevel()) {
        return {true, ELuckyWheelRequestPlacement::TRIGGERED};
    }
    // Example: available, already shown for the level, no payable spin but a free claim waiting
    // gives AUTOSTART, as long as nothing was shown by this provider in the run.
    if (available && _needShowOnLaunch && (_currency.CanSpin() || _tickets.CanClaimFree())) {
        return {true, ELuckyWheelRequestPlacement::AUTOSTART};
    }
    return {false, ELuckyWheelRequestPlacement::NONE};
}

void LuckyWheelShowWindowProvider::RequestShowWindow(std::function<void()> completed, std::string_view) {
    // Checked again, as the state may have changed since ShouldShowWindow was asked.
    const auto [show, placement] = IsFitsAllConditions();
    if (!show) {
        // The completion still runs when nothing is shown, so a caller waiting for it can go on.
        if (completed) {
            completed();
        }
        return;
    }
    if (placement == ELuckyWheelRequestPlacement::TRIGGERED) {
        _showData.SetWasShownOnLevel(true);
    }
    // Cleared for both placements, before the popup opens, so a TRIGGERED show also uses up this
    // run's AUTOSTART.
    _needShowOnLaunch = false;
    _service.ShowLuckyWheelPopup(placement, std::move(completed));
}

}  // namespace brevok::App::LuckyWheel
