// The cloud analytics back end (CLOUD): events with integer, floating and text parameters, ad
// impressions and purchases as the SDK's own events. See BaseAnalyticsWrapper.h.
#pragma once

#include "platform/di/Inject.h"
#include "platform/sdk/CloudAnalyticsSdk.h"
#include "services/analytics/core/ObjectPool.h"
#include "services/analytics/wrappers/BaseAnalyticsWrapper.h"
#include "services/analytics/wrappers/SdkParameterScratch.h"

namespace Dravik::Analytics {

class CloudAnalyticsWrapper final : public BaseAnalyticsWrapper {
public:
    using Interfaces = platform::di::Interfaces<IAnalyticsWrapper>;
    using Inject = platform::di::Inject<ICloudSdkInitializer&, platform::CloudAnalyticsSdk&>;
    CloudAnalyticsWrapper(ICloudSdkInitializer& sdkInitializer, platform::CloudAnalyticsSdk& sdk);

protected:
    bool TrackEventInternal(std::string_view eventName) override;
    // 32- and 64-bit signed integers become integer parameters, floats and doubles floating ones,
    // everything else text (booleans "True"/"False"); entries with an empty name are skipped.
    bool TrackEventInternal(std::string_view eventName, AnalyticsEventsView eventsData) override;
    void TrackAdvRevenueInternal(const AdRevenueAnalyticsEventData& eventData) override;
    bool TrackIapRevenueInternal(const IapRevenueAnalyticsEventData& eventData) override;

private:
    using Scratch = SdkParameterScratch<platform::CloudAnalyticsSdk::Parameter>;

    platform::CloudAnalyticsSdk& _sdk;
    ObjectPool<AnalyticsParameters> _dictionaries;
    ObjectPool<Scratch> _scratches;
};

}  // namespace Dravik::Analytics
