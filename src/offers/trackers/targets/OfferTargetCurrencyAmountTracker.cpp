/*
 * Compares a currency balance with the configured amount, first with the balance read at start and
 * then with the amount each Changed event carries. _currency also serves as the record that a
 * subscription exists, so start and stop both go by whether it is null.
 */
#include "offers/trackers/targets/OfferTargetCurrencyAmountTracker.h"

#include <fmt/format.h>

#include "economy/currencies/CurrencyManager.h"
#include "offers/trackers/OfferEqualityHelper.h"

namespace brevok::OfferSystem {

std::string OfferTargetCurrencyAmountTracker::GetDebugInfo() const {
    return fmt::format("CurrencyId: {}, Amount: {}", Config().CurrencyId(), Config().Amount());
}

void OfferTargetCurrencyAmountTracker::InternalStartTracking() {
    InternalStopTracking();
    _currency = _currencyManager.GetCurrency(Config().CurrencyId());
    if (_currency == nullptr) {
        // With _currency left null there is nothing to watch, so only another start looks the id
        // up again.
        LogError("InternalStartTracking",
                 "currency '" + Config().CurrencyId() + "' names no currency; the target stays unsatisfied");
        MarkAsUnsatisfied();
        return;
    }
    _subscription = _currency->Changed.Subscribe([this](Quenby::Currencies::Currency&, double amount) {
        RunGuarded("OnCurrencyChanged", [&] { Evaluate(amount); });
    });
    Evaluate(_currency->Amount());
}

void OfferTargetCurrencyAmountTracker::InternalStopTracking() {
    // Null before the first start, after a stop and after a failed lookup; the destructor comes
    // through here in those states too.
    if (_currency != nullptr) {
        _currency->Changed.Unsubscribe(_subscription);
    }
    _subscription = 0;
    _currency = nullptr;
}

void OfferTargetCurrencyAmountTracker::Evaluate(double amount) {
    // The fraction is dropped before comparing: 99.7 counts as 99 and does not reach a configured
    // 100.
    ChangeSatisfiedResult(OfferEqualityHelper::IsSatisfied(OfferEqualityHelper::WholePart(amount),
                                                           Config().Amount(), Config().EqualityOperator()));
}

}  // namespace brevok::OfferSystem
