// Holds while "forced ads are still on" (no-ads not bought) equals the config's status; evaluated
// at start and at every change of the no-ads flag.
#pragma once

#include "offers/trackers/BaseOfferTracker.h"
#include "offers/trackers/targets/OfferTargetConfigs.h"
#include "platform/di/Inject.h"

namespace Dravik::Ads {
class AdsController;
}

namespace brevok::OfferSystem {

class OfferTargetForcedAdsTracker final : public BaseOfferTargetTracker<OfferTargetForcedAdsConfig> {
public:
    using Inject = platform::di::Inject<Dravik::Ads::AdsController&>;
    explicit OfferTargetForcedAdsTracker(Dravik::Ads::AdsController& ads)
        : BaseOfferTargetTracker("OfferTargetForcedAdsTracker"), _ads(ads) {}
    ~OfferTargetForcedAdsTracker() override { InternalStopTracking(); }

    [[nodiscard]] std::string GetDebugInfo() const override;

protected:
    void InternalStartTracking() override;
    void InternalStopTracking() override;

private:
    void Evaluate();

    Dravik::Ads::AdsController& _ads;
    platform::SubscriptionId _subscription = 0;
};

}  // namespace brevok::OfferSystem
