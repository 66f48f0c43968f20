/*
 * Reports each ad impression to the social SDK and adds it to a running total in the settings
 * store. TrackAdvRevenueInternal sends the single event, then TrackCumulativeRevenue updates the
 * total and, once the count reaches the shared threshold, sends it as a purchase.
 */
#include "services/analytics/wrappers/SocialAnalyticsWrapper.h"

#include "services/analytics/revenue/AdRevenueAnalyticsEventData.h"

namespace Dravik::Analytics {

using platform::SocialSdk;

SocialAnalyticsWrapper::SocialAnalyticsWrapper(ISocialSdkInitializer& sdkInitializer, SocialSdk& sdk,
                                               platform::ISettingsStore& store,
                                               SocialAnalyticsCumulativeRevenue& cumulativeRevenue)
    : BaseAnalyticsWrapper(EAnalytic::SOCIAL, "SocialAnalyticsWrapper", sdkInitializer),
      _sdk(sdk),
      _store(store),
      _cumulativeRevenue(cumulativeRevenue) {}

void SocialAnalyticsWrapper::TrackAdvRevenueInternal(const AdRevenueAnalyticsEventData& eventData) {
    const SocialSdk::Parameter parameters[] = {
        {"adUnitIdentifier", std::string_view(eventData.AdUnitIdentifier)},
        {"networkName", std::string_view(eventData.NetworkName)},
        {"location", std::string_view(eventData.Location)},
        {"placement", std::string_view(eventData.Placement)},
        {SocialSdk::CurrencyParameter, std::string_view(eventData.Currency)},
        {SocialSdk::ContentIdParameter, std::string_view(eventData.NetworkName)},
        {SocialSdk::ContentTypeParameter, std::string_view(eventData.AdType)},
        {SocialSdk::NumItemsParameter, std::int64_t{1}},
    };
    Guarded("TrackAdvRevenueInternal", [&] {
        return _sdk.LogAppEvent(AdRevenueEventName, static_cast<float>(eventData.Revenue), parameters);
    });
    // The running sum goes on whether or not the single event got through.
    TrackCumulativeRevenue(eventData);
}

void SocialAnalyticsWrapper::TrackCumulativeRevenue(const AdRevenueAnalyticsEventData& eventData) {
    // Missing keys read as 0, so the first impression starts a new total. The count includes the
    // current impression.
    float sum = static_cast<float>(eventData.Revenue) + _store.GetFloat(CumulativeRevenueKey, 0.0f);
    int count = _store.GetInt(CumulativeAmountKey, 0) + 1;
    // With a threshold of 30 and a stored count of 29, this impression makes 30 and sends. If that
    // is refused, 30 is stored and the next impression tries again with 31. The threshold is read
    // each time, so a changed remote value applies from the next impression.
    if (count >= _cumulativeRevenue.AdsCumulativeAmount()) {
        const SocialSdk::Parameter parameters[] = {
            {SocialSdk::CurrencyParameter, std::string_view(eventData.Currency)},
            {SocialSdk::NumItemsParameter, std::int64_t{count}},
            {SocialSdk::ContentTypeParameter, std::string_view("ad_revenue")},
        };
        bool sent = Guarded("TrackCumulativeRevenue",
                            [&] { return _sdk.LogAppEvent(SocialSdk::PurchaseEventName, sum, parameters); });
        if (sent) {
            sum = 0.0f;
            count = 0;
        }
    }
    // Both outcomes are written back: zeros after a sent purchase, otherwise the grown sum and
    // count.
    _store.SetFloat(CumulativeRevenueKey, sum);
    _store.SetInt(CumulativeAmountKey, count);
    _store.Save();
}

}  // namespace Dravik::Analytics
