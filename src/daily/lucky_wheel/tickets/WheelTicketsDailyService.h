// The day's ticket claims: which step comes next, whether it is free, and the claim itself, which
// moves the claim index and earns the step's tickets in one store commit. It also counts the spins
// paid today (on every Spent of the tickets, written with the spin's commit) and starts a new day
// when the daily reset asks. Main thread only.
#pragma once

#include "app/types/ECostType.h"
#include "daily/lucky_wheel/tickets/WheelSpinsCurrencyConfig.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace Quenby::Currencies {
class CurrenciesAnalyticsBridge;
}

namespace brevok::App::LuckyWheel {

class WheelSpinsCurrencyController;
class WheelTicketsDailyDataProvider;

class WheelTicketsDailyService final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr std::string_view ClaimResourceType = "daily_claim";
    static constexpr std::string_view ClaimPlacement = "roulette_v1";

    using Inject =
        platform::di::Inject<const WheelSpinsCurrencyConfig&, WheelSpinsCurrencyController&,
                             WheelTicketsDailyDataProvider&, Quenby::Currencies::CurrenciesAnalyticsBridge&,
                             platform::ISettingsStore&>;
    WheelTicketsDailyService(const WheelSpinsCurrencyConfig& config, WheelSpinsCurrencyController& currency,
                             WheelTicketsDailyDataProvider& data,
                             Quenby::Currencies::CurrenciesAnalyticsBridge& currenciesAnalytics,
                             platform::ISettingsStore& store);
    WheelTicketsDailyService(const WheelTicketsDailyService&) = delete;
    WheelTicketsDailyService& operator=(const WheelTicketsDailyService&) = delete;

    // Starts counting the spins spent.
    void Initialize() override;
    void Dispose() override;

    // A step is left today.
    [[nodiscard]] bool IsClaimAvailable() const;
    // The step at the claim index; read only while IsClaimAvailable.
    [[nodiscard]] const WheelTicketsClaimStepData& GetCurrentStep() const;
    // The current step's cost type, NONE when no claim is left.
    [[nodiscard]] app::ECostType CurrentCostType() const;
    // The current step's tickets, 0 when no claim is left.
    [[nodiscard]] int CurrentTicketsAmount() const;
    // A claim is left and it is free.
    [[nodiscard]] bool CanClaimFree() const;
    [[nodiscard]] int ClaimsLeft() const;
    [[nodiscard]] int ClaimsPerDay() const;
    [[nodiscard]] int SpinsUsed() const;

    // Takes the current step, paid with actualCostType (which only labels the claim): the index
    // moves on and the step's tickets are earned, committed together; then the earn is reported
    // and TicketsClaimed and ClaimsChanged are raised. False, nothing changed or raised, when no
    // claim is left.
    bool TryClaim(app::ECostType actualCostType);
    // A new day: claims and spins used back to 0, committed; owned tickets stay.
    void ResetDaily();

    platform::Event<> ClaimsChanged;
    // The cost type paid, the tickets earned and the claim number (the claim index after it).
    platform::Event<app::ECostType, int, int> TicketsClaimed;
    platform::Event<int> SpinsUsedChanged;

private:
    void OnSpinSpent(int tickets);

    const WheelSpinsCurrencyConfig& _config;
    WheelSpinsCurrencyController& _currency;
    WheelTicketsDailyDataProvider& _data;
    Quenby::Currencies::CurrenciesAnalyticsBridge& _currenciesAnalytics;
    platform::ISettingsStore& _store;
    platform::SubscriptionId _spent = 0;
};

}  // namespace brevok::App::LuckyWheel
