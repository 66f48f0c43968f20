// Holds while the campaign's absolute level number compares with the config's level by its
// operator; evaluated at start and at every stored level number.
#pragma once

#include "offers/trackers/BaseOfferTracker.h"
#include "offers/trackers/targets/OfferTargetConfigs.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class ILevelProvider;
}

namespace brevok::OfferSystem {

class OfferTargetMainLevelTracker final : public BaseOfferTargetTracker<OfferTargetMainLevelConfig> {
public:
    using Inject = platform::di::Inject<Gameplays::ILevelProvider&>;
    explicit OfferTargetMainLevelTracker(Gameplays::ILevelProvider& levels)
        : BaseOfferTargetTracker("OfferTargetMainLevelTracker"), _levelProvider(levels) {}
    ~OfferTargetMainLevelTracker() override { InternalStopTracking(); }

    [[nodiscard]] std::string GetDebugInfo() const override;

protected:
    void InternalStartTracking() override;
    void InternalStopTracking() override;

private:
    void Evaluate(int level);

    Gameplays::ILevelProvider& _levelProvider;
    platform::SubscriptionId _subscription = 0;
};

}  // namespace brevok::OfferSystem
