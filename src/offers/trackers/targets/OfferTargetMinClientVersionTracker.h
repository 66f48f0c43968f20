// Holds while the app's version is at least the config's minimum (a missing part ranks below any
// present one: 1.2 is below 1.2.0). A minimum that is not a version throws when tracking starts,
// which ends the offer's tracking loop.
#pragma once

#include "offers/trackers/BaseOfferTracker.h"
#include "offers/trackers/targets/OfferTargetConfigs.h"
#include "platform/di/Inject.h"

namespace Dravik::AppInfo {
class AppVersionsHandler;
}

namespace brevok::OfferSystem {

class OfferTargetMinClientVersionTracker final
    : public BaseOfferTargetTracker<OfferTargetMinClientVersionConfig> {
public:
    using Inject = platform::di::Inject<Dravik::AppInfo::AppVersionsHandler&>;
    explicit OfferTargetMinClientVersionTracker(Dravik::AppInfo::AppVersionsHandler& versions)
        : BaseOfferTargetTracker("OfferTargetMinClientVersionTracker"), _versions(versions) {}
    ~OfferTargetMinClientVersionTracker() override { InternalStopTracking(); }

    // "MinVersion: 1.2.0"; a minimum that is not a version is shown as its text, marked.
    [[nodiscard]] std::string GetDebugInfo() const override;

protected:
    void InternalStartTracking() override;
    void InternalStopTracking() override;

private:
    void Evaluate(const Dravik::AppInfo::AppVersion& current);

    Dravik::AppInfo::AppVersionsHandler& _versions;
    platform::SubscriptionId _subscription = 0;
};

}  // namespace brevok::OfferSystem
