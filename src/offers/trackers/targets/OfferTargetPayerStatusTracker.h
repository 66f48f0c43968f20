// Holds while "the player has paid" (any recorded purchase, or no-ads) equals the config's flag;
// every recorded purchase counts as paying.
#pragma once

#include "offers/trackers/BaseOfferTracker.h"
#include "offers/trackers/targets/OfferTargetConfigs.h"
#include "platform/di/Inject.h"

namespace brevok::IAPs::Registry {
class IAPPurchaseRegistryProvider;
}

namespace brevok::OfferSystem {

class OfferTargetPayerStatusTracker final : public BaseOfferTargetTracker<OfferTargetPayerStatusConfig> {
public:
    using Inject = platform::di::Inject<IAPs::Registry::IAPPurchaseRegistryProvider&>;
    explicit OfferTargetPayerStatusTracker(IAPs::Registry::IAPPurchaseRegistryProvider& registry)
        : BaseOfferTargetTracker("OfferTargetPayerStatusTracker"), _registry(registry) {}
    ~OfferTargetPayerStatusTracker() override { InternalStopTracking(); }

    [[nodiscard]] std::string GetDebugInfo() const override;

protected:
    void InternalStartTracking() override;
    void InternalStopTracking() override;

private:
    void Evaluate(bool hasPurchases) { ChangeSatisfiedResult(hasPurchases == Config().isPayer()); }

    IAPs::Registry::IAPPurchaseRegistryProvider& _registry;
    platform::SubscriptionId _subscription = 0;
};

}  // namespace brevok::OfferSystem
