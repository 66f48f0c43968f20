// The short-video network back end (SHORT_VIDEO): only ad revenue, as the SDK's ad-revenue event.
#pragma once

#include "platform/di/Inject.h"
#include "platform/sdk/ShortVideoSdk.h"
#include "services/analytics/wrappers/BaseAnalyticsWrapper.h"

namespace Dravik::Analytics {

class ShortVideoAnalyticsWrapper final : public BaseAnalyticsWrapper {
public:
    // The mediator name the ads library reports for the game's ads mediation SDK; the short-video
    // SDK wants its own identifier for it instead. Other mediators pass unchanged.
    static constexpr std::string_view AdsMediationMediatorName = "ads_mediation";

    using Interfaces = platform::di::Interfaces<IAnalyticsWrapper>;
    using Inject = platform::di::Inject<IShortVideoSdkInitializer&, platform::ShortVideoSdk&>;
    ShortVideoAnalyticsWrapper(IShortVideoSdkInitializer& sdkInitializer, platform::ShortVideoSdk& sdk);

protected:
    void TrackAdvRevenueInternal(const AdRevenueAnalyticsEventData& eventData) override;

private:
    platform::ShortVideoSdk& _sdk;
};

}  // namespace Dravik::Analytics
