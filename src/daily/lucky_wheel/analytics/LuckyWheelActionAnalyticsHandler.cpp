/*
 * Turns events of the wheel's services into analytics calls, adding a snapshot of the tickets, the
 * free claim, the pity counter and the spins used. Initialize wires the callbacks and Dispose
 * drops them, so reporting happens only between the two. The open time and the spin count describe
 * one popup session: PopupShown resets both, SpinRewardIssued raises the count and PopupClosed
 * reports them.
 */
#include "daily/lucky_wheel/analytics/LuckyWheelActionAnalyticsHandler.h"

#include <string>

#include "app/info/IDateTimeProvider.h"
#include "daily/lucky_wheel/rewards/LuckyWheelPityService.h"
#include "daily/lucky_wheel/rewards/LuckyWheelRewardsConfig.h"
#include "daily/lucky_wheel/rewards/LuckyWheelRewardsService.h"
#include "daily/lucky_wheel/service/LuckyWheelService.h"
#include "daily/lucky_wheel/tickets/LuckyWheelTicketsShopService.h"
#include "daily/lucky_wheel/tickets/WheelSpinsCurrencyController.h"
#include "daily/lucky_wheel/tickets/WheelTicketsDailyService.h"
#include "economy/currencies/ui/CurrencyButtonClickService.h"

namespace brevok::App::LuckyWheel {

LuckyWheelActionAnalyticsHandler::LuckyWheelActionAnalyticsHandler(
    LuckyWheelService& service, LuckyWheelTicketsShopService& ticketsShop, LuckyWheelRewardsService& rewards,
    LuckyWheelPityService& pity, WheelSpinsCurrencyController& currency, WheelTicketsDailyService& tickets,
    Quenby::Currencies::CurrencyButtonClickService& currencyButtons, Dravik::Analytics::Analytic& analytic,
    const Dravik::AppInfo::IDateTimeProvider& clock)
    : _service(service),
      _ticketsShop(ticketsShop),
      _rewards(rewards),
      _pity(pity),
      _currency(currency),
      _tickets(tickets),
      _currencyButtons(currencyButtons),
      _analytic(analytic),
      _clock(clock) {}

void LuckyWheelActionAnalyticsHandler::Initialize() {
    _subscriptions.Add(_service.PopupShown, [this](const std::string& placement) {
        _openTime = UtcNow();
        _sessionSpins = 0;
        LuckyWheelAnalytics::TrackOpen(_analytic, Snapshot(), placement);
    });
    _subscriptions.Add(_service.PopupClosed, [this] {
        // The division of whole ticks drops the part second: a popup closed 90.7 seconds after it
        // was shown reports 90.
        const std::int64_t ticks = UtcNow().Ticks() - _openTime.Ticks();
        const int seconds = static_cast<int>(ticks / app::DateTime::TicksPerSecond);
        LuckyWheelAnalytics::TrackClose(_analytic, Snapshot(), seconds, _sessionSpins);
    });
    _subscriptions.Add(_ticketsShop.TicketsShopRequested,
                       [this] { LuckyWheelAnalytics::TrackGetTickets(_analytic, Snapshot(), "button"); });
    // The click event carries the id of the clicked currency, so clicks on other currencies are
    // filtered out. "counter" tells this route from the shop request above, which reports
    // "button".
    _subscriptions.Add(_currencyButtons.Clicked, [this](const std::string& currencyId) {
        if (currencyId == WheelSpinsCurrencyController::CurrencyId) {
            LuckyWheelAnalytics::TrackGetTickets(_analytic, Snapshot(), "counter");
        }
    });
    _subscriptions.Add(_rewards.SpinRewardIssued, [this](const LuckyWheelRewardConfig& sector,
                                                         app::ECostType costType, bool isGuaranteed) {
        // The count goes out only with the close event; the spin event carries the daily count
        // from the snapshot instead.
        ++_sessionSpins;
        LuckyWheelAnalytics::TrackSpin(_analytic, Snapshot(), costType, sector, isGuaranteed);
    });
    _subscriptions.Add(_tickets.TicketsClaimed, [this](app::ECostType costType, int amount, int claimNumber) {
        LuckyWheelAnalytics::TrackClaim(_analytic, Snapshot(), costType, amount, claimNumber);
    });
}

// The callbacks capture this, so they must be dropped before the handler is destroyed.
void LuckyWheelActionAnalyticsHandler::Dispose() {
    _subscriptions.Clear();
}

// The values fill LuckyWheelAnalyticsState by position. The last two are both int, so swapping
// them would still compile and report each under the other's name.
LuckyWheelAnalyticsState LuckyWheelActionAnalyticsHandler::Snapshot() const {
    return {_currency.Amount(), _tickets.CanClaimFree(), _pity.SpinsLeft(), _tickets.SpinsUsed()};
}

// Both ends of the duration are taken in UTC, so a change of time zone or daylight saving while
// the popup is open does not distort it.
app::DateTime LuckyWheelActionAnalyticsHandler::UtcNow() const {
    return _clock.Now().ToUniversalTime();
}

}  // namespace brevok::App::LuckyWheel
