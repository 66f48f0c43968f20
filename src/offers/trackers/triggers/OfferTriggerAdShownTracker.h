// Counts finished ads of the config's type while tracked and fires once the count reaches the
// config's count. The count is saved ("count") at every change and adds up across windows.
#pragma once

#include "offers/trackers/BaseOfferTracker.h"
#include "offers/trackers/triggers/OfferTriggerConfigs.h"
#include "platform/di/Inject.h"

namespace Dravik::Ads {
class AdsController;
}

namespace brevok::OfferSystem {

class OfferTriggerAdShownTracker final : public BaseOfferTriggerTracker<OfferTriggerAdShownConfig> {
public:
    using Inject = platform::di::Inject<Dravik::Ads::AdsController&>;
    explicit OfferTriggerAdShownTracker(Dravik::Ads::AdsController& ads)
        : BaseOfferTriggerTracker("OfferTriggerAdShownTracker"), _ads(ads) {}
    ~OfferTriggerAdShownTracker() override { InternalStopTracking(); }

    [[nodiscard]] std::string GetDebugInfo() const override;
    [[nodiscard]] int AdShownCount() const { return _adShownCount; }
    // Stores and saves the count.
    void ChangeAdShownCount(int count);

protected:
    void InternalLoad() override { _adShownCount = LoadInt("count"); }
    void InternalStartTracking() override;
    void InternalStopTracking() override;
    void InternalReset() override { ChangeAdShownCount(0); }

private:
    void OnAdFinished(Dravik::Ads::EAdType type);

    Dravik::Ads::AdsController& _ads;
    int _adShownCount = 0;
    platform::SubscriptionId _subscription = 0;
};

}  // namespace brevok::OfferSystem
