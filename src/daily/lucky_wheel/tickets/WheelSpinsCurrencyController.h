// The wheel tickets: the currency "Wheel_Spin" as the wheel reads it (whole tickets, halves to the
// even neighbour), what a spin costs and the spend of one spin. Spends and earns write the store;
// committing them is the caller's step (a spin commits with its reward, a claim with its index).
// Main thread only.
#pragma once

#include <string_view>

#include "daily/lucky_wheel/tickets/WheelSpinsCurrencyConfig.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Quenby::Currencies {
class Currency;
class CurrencyManager;
}  // namespace Quenby::Currencies

namespace brevok::App::LuckyWheel {

class WheelSpinsCurrencyController final : public platform::di::IInitializable,
                                           public platform::di::IDisposable {
public:
    static constexpr std::string_view CurrencyId = "Wheel_Spin";

    using Inject =
        platform::di::Inject<Quenby::Currencies::CurrencyManager&, const WheelSpinsCurrencyConfig&>;
    // Takes the currency from the manager; a missing currency is a content mistake (asserted).
    WheelSpinsCurrencyController(Quenby::Currencies::CurrencyManager& currencies,
                                 const WheelSpinsCurrencyConfig& config);
    WheelSpinsCurrencyController(const WheelSpinsCurrencyController&) = delete;
    WheelSpinsCurrencyController& operator=(const WheelSpinsCurrencyController&) = delete;

    // Relays the currency's Changed as AmountChanged.
    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] Quenby::Currencies::Currency& SpinsCurrency() const { return _currency; }
    // The amount rounded to the nearest whole ticket, halves to the even neighbour.
    [[nodiscard]] int Amount() const;
    [[nodiscard]] int SpinCost() const { return _config.SpinCost(); }
    // The currency holds at least SpinCost.
    [[nodiscard]] bool CanSpin() const;

    // Spends SpinCost and raises Spent with it; false (nothing changed) when CanSpin is false.
    bool TrySpendSpin();
    // Earns amount, not silently.
    void Earn(int amount);

    // The new amount, rounded as Amount, at every non-silent change of the currency.
    platform::Event<int> AmountChanged;
    // The tickets TrySpendSpin just spent.
    platform::Event<int> Spent;

    [[nodiscard]] static int RoundTickets(double amount);

private:
    Quenby::Currencies::Currency& _currency;
    const WheelSpinsCurrencyConfig& _config;
    platform::SubscriptionId _changed = 0;
};

}  // namespace brevok::App::LuckyWheel
