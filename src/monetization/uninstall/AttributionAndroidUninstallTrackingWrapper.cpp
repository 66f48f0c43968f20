#include "monetization/uninstall/AttributionAndroidUninstallTrackingWrapper.h"

#include "monetization/sdk/SdkInitializers.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/CloudMessagingSdk.h"

namespace Dravik::AttributionUninstall {

AttributionAndroidUninstallTrackingWrapper::AttributionAndroidUninstallTrackingWrapper(
    SDK::CloudSdkInitializer& cloud, platform::CloudMessagingSdk& messaging,
    platform::AttributionSdk& attribution)
    : _cloud(cloud), _messaging(messaging), _attribution(attribution) {}

AttributionAndroidUninstallTrackingWrapper::~AttributionAndroidUninstallTrackingWrapper() {
    StopTracking();
}

void AttributionAndroidUninstallTrackingWrapper::StartTracking() {
    if (_cloudSubscription == 0) {
        _cloudSubscription =
            _cloud.Initialized.Subscribe([this](bool success) { OnCloudInitialized(success); });
    }
    if (_cloud.IsInitialized()) {
        OnCloudInitialized(_cloud.IsInitializedSuccess());
    }
}

void AttributionAndroidUninstallTrackingWrapper::StopTracking() {
    if (_cloudSubscription != 0) {
        _cloud.Initialized.Unsubscribe(_cloudSubscription);
        _cloudSubscription = 0;
    }
    if (_tokenSubscription != 0) {
        _messaging.TokenReceived.Unsubscribe(_tokenSubscription);
        _tokenSubscription = 0;
    }
}

void AttributionAndroidUninstallTrackingWrapper::OnCloudInitialized(bool success) {
    if (!success || _tokenSubscription != 0) {
        return;
    }
    _tokenSubscription = _messaging.TokenReceived.Subscribe(
        [this](const std::string& token) { _attribution.UpdateServerUninstallToken(token); });
    _messaging.Register();
}

}  // namespace Dravik::AttributionUninstall
