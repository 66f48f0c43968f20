/*
 * Turns the currency's Spent events into a running sum and compares it with the configured count.
 * Starting looks the currency up and subscribes, each event reaches OnSpent through a guarded
 * callback, and stopping unsubscribes. The sum is left alone by both, so spending from an earlier
 * tracking period still counts after a restart.
 */
#include "offers/trackers/triggers/OfferTriggerCurrencySpentTracker.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "economy/currencies/CurrencyManager.h"
#include "offers/trackers/OfferEqualityHelper.h"

namespace brevok::OfferSystem {

std::string OfferTriggerCurrencySpentTracker::GetDebugInfo() const {
    return fmt::format("CurrencyId: {}, SpentAmount: {}/{}", Config().CurrencyId(), _spentAmount,
                       Config().Count());
}

void OfferTriggerCurrencySpentTracker::ChangeSpentAmount(int amount) {
    _spentAmount = amount;
    SaveInt("spent_amount", amount);
}

void OfferTriggerCurrencySpentTracker::InternalStartTracking() {
    // Dropping an earlier subscription first keeps a repeated start from counting one spend twice.
    InternalStopTracking();
    _currency = _currencyManager.GetCurrency(Config().CurrencyId());
    if (_currency == nullptr) {
        LogError("InternalStartTracking",
                 "currency '" + Config().CurrencyId() + "' names no currency; the trigger cannot fire");
        return;
    }
    _subscription = _currency->Spent.Subscribe([this](Quenby::Currencies::Currency&, double amount) {
        RunGuarded("OnSpent", [&] { OnSpent(amount); });
    });
}

void OfferTriggerCurrencySpentTracker::InternalStopTracking() {
    if (_currency != nullptr) {
        _currency->Spent.Unsubscribe(_subscription);
    }
    _subscription = 0;
    _currency = nullptr;
}

void OfferTriggerCurrencySpentTracker::OnSpent(double amount) {
    // Added as long long so the sum cannot overflow int before the cap: 2147483600 plus 100 is
    // stored as 2147483647.
    const long long sum = static_cast<long long>(_spentAmount) + OfferEqualityHelper::WholePart(amount);
    ChangeSpentAmount(static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max())));
    if (_spentAmount >= Config().Count()) {
        MarkAsSatisfied();
    }
}

}  // namespace brevok::OfferSystem
