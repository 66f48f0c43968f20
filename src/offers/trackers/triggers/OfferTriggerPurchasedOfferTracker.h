// Fires when, while tracked, a purchase buys the offer named by the config (exact id). Until the
// offers' purchase observer is bound nothing is bought and the trigger never fires.
#pragma once

#include <vector>

#include "offers/trackers/BaseOfferTracker.h"
#include "offers/trackers/triggers/OfferTriggerConfigs.h"
#include "platform/di/Inject.h"

namespace brevok::OfferSystem {

class IOffersPurchaseObserver;

class OfferTriggerPurchasedOfferTracker final
    : public BaseOfferTriggerTracker<OfferTriggerPurchasedOfferConfig> {
public:
    using Inject = platform::di::Inject<IOffersPurchaseObserver*>;
    explicit OfferTriggerPurchasedOfferTracker(IOffersPurchaseObserver* purchases)
        : BaseOfferTriggerTracker("OfferTriggerPurchasedOfferTracker"), _purchases(purchases) {}
    ~OfferTriggerPurchasedOfferTracker() override { InternalStopTracking(); }

    [[nodiscard]] std::string GetDebugInfo() const override { return "OfferId: " + Config().OfferId(); }

protected:
    void InternalStartTracking() override;
    void InternalStopTracking() override;

private:
    void OnOffersPurchased(const std::vector<OfferDefinition*>& offers);

    IOffersPurchaseObserver* _purchases = nullptr;
    platform::SubscriptionId _subscription = 0;
};

}  // namespace brevok::OfferSystem
