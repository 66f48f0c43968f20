#include "monetization/uninstall/AttributionUninstallTrackingController.h"

#include "monetization/sdk/SdkInitializers.h"
#include "monetization/uninstall/IAttributionUninstallTrackingWrapper.h"

namespace Dravik::AttributionUninstall {

AttributionUninstallTrackingController::AttributionUninstallTrackingController(
    SDK::AttributionSdkInitializer& attribution, IAttributionUninstallTrackingWrapper& wrapper)
    : _attribution(attribution), _wrapper(wrapper) {}

void AttributionUninstallTrackingController::Initialize() {
    _subscription =
        _attribution.Initialized.Subscribe([this](bool success) { OnAttributionInitialized(success); });
    if (_attribution.IsInitialized()) {
        OnAttributionInitialized(_attribution.IsInitializedSuccess());
    }
}

void AttributionUninstallTrackingController::Dispose() {
    _attribution.Initialized.Unsubscribe(_subscription);
    _subscription = 0;
    if (_isTrackingStarted) {
        _wrapper.StopTracking();
    }
}

void AttributionUninstallTrackingController::OnAttributionInitialized(bool success) {
    if (success && !_isTrackingStarted) {
        _isTrackingStarted = true;
        _wrapper.StartTracking();
    }
}

}  // namespace Dravik::AttributionUninstall
