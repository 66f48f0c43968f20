/*
 * Puts whole tickets and a spin price over one currency, which the constructor looks up once and
 * keeps by reference. Between Initialize and Dispose, currency changes are relayed through
 * RoundTickets, the rounding Amount uses too, so event and getter follow one rule.
 */
#include "daily/lucky_wheel/tickets/WheelSpinsCurrencyController.h"

#include <cassert>
#include <cmath>

#include "economy/currencies/CurrencyManager.h"

namespace brevok::App::LuckyWheel {

namespace {

Quenby::Currencies::Currency& TakeCurrency(Quenby::Currencies::CurrencyManager& currencies) {
    Quenby::Currencies::Currency* currency = currencies.GetCurrency(WheelSpinsCurrencyController::CurrencyId);
    assert(currency != nullptr && "WheelSpinsCurrencyController: the currencies config lacks \"Wheel_Spin\"");
    return *currency;
}

}  // namespace

WheelSpinsCurrencyController::WheelSpinsCurrencyController(Quenby::Currencies::CurrencyManager& currencies,
                                                           const WheelSpinsCurrencyConfig& config)
    : _currency(TakeCurrency(currencies)), _config(config) {}

void WheelSpinsCurrencyController::Initialize() {
    _changed = _currency.Changed.Subscribe(
        [this](Quenby::Currencies::Currency&, double amount) { AmountChanged.Invoke(RoundTickets(amount)); });
}

void WheelSpinsCurrencyController::Dispose() {
    _currency.Changed.Unsubscribe(_changed);
    _changed = 0;
}

// 2.5 gives 2, 3.5 gives 4 and 2.6 gives 3; the cast alone would cut 2.6 down to 2.
int WheelSpinsCurrencyController::RoundTickets(double amount) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return static_cast<int>(std::nearbyint(amount));
}

int WheelSpinsCurrencyController::Amount() const {
    return RoundTickets(_currency.Amount());
}

// Asks the currency itself instead of comparing the rounded Amount.
bool WheelSpinsCurrencyController::CanSpin() const {
    return _currency.IsEnough(SpinCost());
}

bool WheelSpinsCurrencyController::TrySpendSpin() {
    if (!CanSpin()) {
        return false;
    }
    // Read once, so the amount spent and the amount reported by Spent are the same. The event
    // comes after the spend.
    const int cost = SpinCost();
    _currency.Spend(cost);
    Spent.Invoke(cost);
    return true;
}

void WheelSpinsCurrencyController::Earn(int amount) {
    _currency.Earn(amount);
}

}  // namespace brevok::App::LuckyWheel
