// Once the cloud SDK has started successfully, passes every push token its messaging service reports
// (the first and each refresh) to the attribution SDK as its uninstall token. A failed cloud start
// never passes one.
#pragma once

#include "monetization/uninstall/IAttributionUninstallTrackingWrapper.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"
#include "platform/sdk/AnalyticsSdkFwd.h"

namespace platform {
class CloudMessagingSdk;
}
namespace Dravik::SDK {
class CloudSdkInitializer;
}

namespace Dravik::AttributionUninstall {

class AttributionAndroidUninstallTrackingWrapper final : public IAttributionUninstallTrackingWrapper {
public:
    using Interfaces = platform::di::Interfaces<IAttributionUninstallTrackingWrapper>;
    using Inject = platform::di::Inject<SDK::CloudSdkInitializer&, platform::CloudMessagingSdk&,
                                        platform::AttributionSdk&>;
    AttributionAndroidUninstallTrackingWrapper(SDK::CloudSdkInitializer& cloud,
                                               platform::CloudMessagingSdk& messaging,
                                               platform::AttributionSdk& attribution);
    ~AttributionAndroidUninstallTrackingWrapper() override;
    AttributionAndroidUninstallTrackingWrapper(const AttributionAndroidUninstallTrackingWrapper&) = delete;
    AttributionAndroidUninstallTrackingWrapper& operator=(const AttributionAndroidUninstallTrackingWrapper&) =
        delete;

    void StartTracking() override;
    void StopTracking() override;
    [[nodiscard]] bool IsTokenSubscriptionActive() const { return _tokenSubscription != 0; }

private:
    void OnCloudInitialized(bool success);

    SDK::CloudSdkInitializer& _cloud;
    platform::CloudMessagingSdk& _messaging;
    platform::AttributionSdk& _attribution;
    platform::SubscriptionId _cloudSubscription = 0;
    platform::SubscriptionId _tokenSubscription = 0;
};

}  // namespace Dravik::AttributionUninstall
