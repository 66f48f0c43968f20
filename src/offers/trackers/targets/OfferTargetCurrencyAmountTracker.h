// Holds while the currency's amount, cut to a whole number toward zero, compares with the
// config's amount by its operator. Watches the currency's Changed; silent changes are seen at the
// next start. A currency id that names no currency is logged with the offer id and the target
// stays unsatisfied.
#pragma once

#include "offers/trackers/BaseOfferTracker.h"
#include "offers/trackers/targets/OfferTargetConfigs.h"
#include "platform/di/Inject.h"

namespace Quenby::Currencies {
class Currency;
class CurrencyManager;
}  // namespace Quenby::Currencies

namespace brevok::OfferSystem {

class OfferTargetCurrencyAmountTracker final
    : public BaseOfferTargetTracker<OfferTargetCurrencyAmountConfig> {
public:
    using Inject = platform::di::Inject<Quenby::Currencies::CurrencyManager&>;
    explicit OfferTargetCurrencyAmountTracker(Quenby::Currencies::CurrencyManager& currencies)
        : BaseOfferTargetTracker("OfferTargetCurrencyAmountTracker"), _currencyManager(currencies) {}
    ~OfferTargetCurrencyAmountTracker() override { InternalStopTracking(); }

    [[nodiscard]] std::string GetDebugInfo() const override;

protected:
    void InternalStartTracking() override;
    void InternalStopTracking() override;

private:
    void Evaluate(double amount);

    Quenby::Currencies::CurrencyManager& _currencyManager;
    Quenby::Currencies::Currency* _currency = nullptr;
    platform::SubscriptionId _subscription = 0;
};

}  // namespace brevok::OfferSystem
