// Adds up what the currency loses while tracked (every decrease, silent ones too, each cut to a
// whole number toward zero) and fires once the sum reaches the config's count. The sum is saved
// ("spent_amount") at every change. A currency id that names no currency is logged with the offer
// id and the trigger never fires.
#pragma once

#include "offers/trackers/BaseOfferTracker.h"
#include "offers/trackers/triggers/OfferTriggerConfigs.h"
#include "platform/di/Inject.h"

namespace Quenby::Currencies {
class Currency;
class CurrencyManager;
}  // namespace Quenby::Currencies

namespace brevok::OfferSystem {

class OfferTriggerCurrencySpentTracker final
    : public BaseOfferTriggerTracker<OfferTriggerCurrencySpentConfig> {
public:
    using Inject = platform::di::Inject<Quenby::Currencies::CurrencyManager&>;
    explicit OfferTriggerCurrencySpentTracker(Quenby::Currencies::CurrencyManager& currencies)
        : BaseOfferTriggerTracker("OfferTriggerCurrencySpentTracker"), _currencyManager(currencies) {}
    ~OfferTriggerCurrencySpentTracker() override { InternalStopTracking(); }

    [[nodiscard]] std::string GetDebugInfo() const override;
    [[nodiscard]] int SpentAmount() const { return _spentAmount; }
    // Stores and saves the sum.
    void ChangeSpentAmount(int amount);

protected:
    void InternalLoad() override { _spentAmount = LoadInt("spent_amount"); }
    void InternalStartTracking() override;
    void InternalStopTracking() override;
    void InternalReset() override { ChangeSpentAmount(0); }

private:
    void OnSpent(double amount);

    Quenby::Currencies::CurrencyManager& _currencyManager;
    Quenby::Currencies::Currency* _currency = nullptr;
    int _spentAmount = 0;
    platform::SubscriptionId _subscription = 0;
};

}  // namespace brevok::OfferSystem
