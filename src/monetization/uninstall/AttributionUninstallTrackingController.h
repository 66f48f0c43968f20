// Starts uninstall tracking once the attribution SDK has started successfully (at once when it
// already has); a failed attribution start never starts it. Dispose stops what was started.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::SDK {
class AttributionSdkInitializer;
}

namespace Dravik::AttributionUninstall {

class IAttributionUninstallTrackingWrapper;

class AttributionUninstallTrackingController final : public platform::di::IInitializable,
                                                     public platform::di::IDisposable {
public:
    using Inject =
        platform::di::Inject<SDK::AttributionSdkInitializer&, IAttributionUninstallTrackingWrapper&>;
    AttributionUninstallTrackingController(SDK::AttributionSdkInitializer& attribution,
                                           IAttributionUninstallTrackingWrapper& wrapper);
    AttributionUninstallTrackingController(const AttributionUninstallTrackingController&) = delete;
    AttributionUninstallTrackingController& operator=(const AttributionUninstallTrackingController&) = delete;

    void Initialize() override;
    void Dispose() override;
    [[nodiscard]] bool IsTrackingStarted() const { return _isTrackingStarted; }

private:
    void OnAttributionInitialized(bool success);

    SDK::AttributionSdkInitializer& _attribution;
    IAttributionUninstallTrackingWrapper& _wrapper;
    platform::SubscriptionId _subscription = 0;
    bool _isTrackingStarted = false;
};

}  // namespace Dravik::AttributionUninstall
