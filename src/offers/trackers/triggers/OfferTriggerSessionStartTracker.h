// Fires at every session start the offers' session tracker reports while tracked.
#pragma once

#include "offers/trackers/BaseOfferTracker.h"
#include "offers/trackers/triggers/OfferTriggerConfigs.h"
#include "platform/di/Inject.h"

namespace brevok::OfferSystem {

class OffersSessionTracker;

// Holds no progress, so unlike the counting triggers it overrides neither load nor reset.
class OfferTriggerSessionStartTracker final : public BaseOfferTriggerTracker<OfferTriggerSessionStartConfig> {
public:
    using Inject = platform::di::Inject<OffersSessionTracker&>;
    explicit OfferTriggerSessionStartTracker(OffersSessionTracker& sessions)
        : BaseOfferTriggerTracker("OfferTriggerSessionStartTracker"), _sessions(sessions) {}
    // The session callback captures this tracker, so it has to be unsubscribed before the tracker
    // is gone. That also means the session tracker must outlive this object, since the reference
    // is used here.
    ~OfferTriggerSessionStartTracker() override { InternalStopTracking(); }

    [[nodiscard]] std::string GetDebugInfo() const override { return "SESSION START"; }

protected:
    void InternalStartTracking() override;
    void InternalStopTracking() override;

private:
    OffersSessionTracker& _sessions;
    // Zero while not subscribed.
    platform::SubscriptionId _subscription = 0;
};

}  // namespace brevok::OfferSystem
