// Hands the device's push token to the attribution SDK so it can measure uninstalls.
#pragma once

namespace Dravik::AttributionUninstall {

class IAttributionUninstallTrackingWrapper {
public:
    virtual ~IAttributionUninstallTrackingWrapper() = default;
    virtual void StartTracking() = 0;
    virtual void StopTracking() = 0;
};

}  // namespace Dravik::AttributionUninstall
