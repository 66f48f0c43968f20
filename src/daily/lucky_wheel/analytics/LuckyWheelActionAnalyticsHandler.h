// Reports every wheel action as "roulette_action": the popup's open and close (with the time it
// stayed open and the spins in it), a tickets request from the popup or the tickets counter's "+",
// every spin and every ticket claim. Main thread only.
#pragma once

#include "app/time/DateTime.h"
#include "daily/lucky_wheel/analytics/LuckyWheelAnalytics.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::AppInfo {
class IDateTimeProvider;
}

namespace Quenby::Currencies {
class CurrencyButtonClickService;
}

namespace brevok::App::LuckyWheel {

class LuckyWheelPityService;
class LuckyWheelRewardsService;
class LuckyWheelService;
class LuckyWheelTicketsShopService;
class WheelSpinsCurrencyController;
class WheelTicketsDailyService;

// Holds no wheel state of its own beyond the current popup session; everything else is read from
// the services when an event fires.
class LuckyWheelActionAnalyticsHandler final : public platform::di::IInitializable,
                                               public platform::di::IDisposable {
public:
    using Inject =
        platform::di::Inject<LuckyWheelService&, LuckyWheelTicketsShopService&, LuckyWheelRewardsService&,
                             LuckyWheelPityService&, WheelSpinsCurrencyController&, WheelTicketsDailyService&,
                             Quenby::Currencies::CurrencyButtonClickService&, Dravik::Analytics::Analytic&,
                             const Dravik::AppInfo::IDateTimeProvider&>;
    // The parameters repeat the Inject list above in type and order, so change the two together.
    // Only references are kept, so each argument must outlive the handler.
    LuckyWheelActionAnalyticsHandler(LuckyWheelService& service, LuckyWheelTicketsShopService& ticketsShop,
                                     LuckyWheelRewardsService& rewards, LuckyWheelPityService& pity,
                                     WheelSpinsCurrencyController& currency,
                                     WheelTicketsDailyService& tickets,
                                     Quenby::Currencies::CurrencyButtonClickService& currencyButtons,
                                     Dravik::Analytics::Analytic& analytic,
                                     const Dravik::AppInfo::IDateTimeProvider& clock);
    // A copy would share the subscription bookkeeping while the callbacks still pointed at the
    // original object.
    LuckyWheelActionAnalyticsHandler(const LuckyWheelActionAnalyticsHandler&) = delete;
    LuckyWheelActionAnalyticsHandler& operator=(const LuckyWheelActionAnalyticsHandler&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    // Built anew for each event, so the numbers are those the services hold at the moment of the
    // callback.
    [[nodiscard]] LuckyWheelAnalyticsState Snapshot() const;
    [[nodiscard]] app::DateTime UtcNow() const;

    LuckyWheelService& _service;
    LuckyWheelTicketsShopService& _ticketsShop;
    LuckyWheelRewardsService& _rewards;
    LuckyWheelPityService& _pity;
    WheelSpinsCurrencyController& _currency;
    WheelTicketsDailyService& _tickets;
    Quenby::Currencies::CurrencyButtonClickService& _currencyButtons;
    Dravik::Analytics::Analytic& _analytic;
    const Dravik::AppInfo::IDateTimeProvider& _clock;
    // Meaningful only after the first PopupShown; until then it is a default DateTime.
    app::DateTime _openTime;
    // Spins since the last PopupShown: two spins and then a close report 2, and the next opening
    // starts from 0 again.
    int _sessionSpins = 0;
    // Holds all the handler's subscriptions, so Dispose can end them in one call. Declared last,
    // it is destroyed before the fields the callbacks use.
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::App::LuckyWheel
