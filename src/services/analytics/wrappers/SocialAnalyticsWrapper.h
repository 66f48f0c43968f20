// The social network back end (SOCIAL): only ad revenue. Each impression goes out as the custom
// event "ad_revenue_mediation", and impressions are summed in the settings store
// ("social_ads_cumulative_revenue", "social_ads_cumulative_amount") into one standard purchase event
// every AdsCumulativeAmount impressions; a refused cumulative event keeps the sum for the next try.
#pragma once

#include "platform/di/Inject.h"
#include "platform/sdk/SocialSdk.h"
#include "platform/store/ISettingsStore.h"
#include "services/analytics/wrappers/BaseAnalyticsWrapper.h"
#include "services/analytics/wrappers/SocialAnalyticsCumulativeRevenue.h"

namespace Dravik::Analytics {

class SocialAnalyticsWrapper final : public BaseAnalyticsWrapper {
public:
    static constexpr std::string_view CumulativeRevenueKey = "social_ads_cumulative_revenue";
    static constexpr std::string_view CumulativeAmountKey = "social_ads_cumulative_amount";
    static constexpr std::string_view AdRevenueEventName = "ad_revenue_mediation";

    using Interfaces = platform::di::Interfaces<IAnalyticsWrapper>;
    using Inject = platform::di::Inject<ISocialSdkInitializer&, platform::SocialSdk&,
                                        platform::ISettingsStore&, SocialAnalyticsCumulativeRevenue&>;
    SocialAnalyticsWrapper(ISocialSdkInitializer& sdkInitializer, platform::SocialSdk& sdk,
                           platform::ISettingsStore& store,
                           SocialAnalyticsCumulativeRevenue& cumulativeRevenue);

protected:
    void TrackAdvRevenueInternal(const AdRevenueAnalyticsEventData& eventData) override;

private:
    void TrackCumulativeRevenue(const AdRevenueAnalyticsEventData& eventData);

    platform::SocialSdk& _sdk;
    platform::ISettingsStore& _store;
    SocialAnalyticsCumulativeRevenue& _cumulativeRevenue;
};

}  // namespace Dravik::Analytics
