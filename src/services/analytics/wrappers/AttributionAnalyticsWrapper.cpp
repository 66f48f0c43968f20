/*
 * Turns analytics calls into calls on the attribution SDK, which takes parameters as name and text
 * pairs. Event records are first merged into one dictionary, then each value is passed on as text;
 * ad revenue and purchases use fixed parameter lists instead. Each SDK call goes through Guarded,
 * so a refusal or an exception ends as a logged error.
 */
#include "services/analytics/wrappers/AttributionAnalyticsWrapper.h"

#include "services/analytics/core/AnalyticsEventsExtensions.h"
#include "services/analytics/revenue/AdRevenueAnalyticsEventData.h"
#include "services/analytics/revenue/IapRevenueAnalyticsEventData.h"

namespace Dravik::Analytics {

using platform::AttributionSdk;

AttributionAnalyticsWrapper::AttributionAnalyticsWrapper(IAttributionSdkInitializer& sdkInitializer,
                                                         AttributionSdk& sdk)
    : BaseAnalyticsWrapper(EAnalytic::ATTRIBUTION, "AttributionAnalyticsWrapper", sdkInitializer),
      _sdk(sdk) {}

bool AttributionAnalyticsWrapper::TrackEventInternal(std::string_view eventName) {
    return Guarded("TrackEventInternal", [&] { return _sdk.SendEvent(eventName, {}); });
}

bool AttributionAnalyticsWrapper::TrackEventInternal(std::string_view eventName,
                                                     AnalyticsEventsView eventsData) {
    // Dictionary and scratch come from pools, so their storage can be reused from one event to the
    // next.
    auto dictionary = _dictionaries.Take();
    AnalyticsEventsExtensions::GetData(eventsData, *dictionary);
    auto scratch = _scratches.Take();
    scratch->Reserve(dictionary->Size());
    for (const auto& entry : *dictionary) {
        // This is only a view: into the dictionary for a string value, into a scratch buffer for
        // the rest. Both are therefore held until SendEvent has returned.
        std::string_view text;
        if (const auto* value = std::get_if<std::string>(&entry.value)) {
            text = *value;
        } else {
            std::string& buffer = scratch->NextText();
            AppendText(buffer, entry.value);
            text = buffer;
        }
        scratch->Parameters().push_back({entry.name, text});
    }
    return Guarded("TrackEventInternal", [&] { return _sdk.SendEvent(eventName, scratch->Parameters()); });
}

void AttributionAnalyticsWrapper::TrackAdvRevenueInternal(const AdRevenueAnalyticsEventData& eventData) {
    const AttributionSdk::TextParameter additional[] = {
        {"country", eventData.Location},
        {"ad_unit", eventData.AdUnitIdentifier},
        {"ad_type", eventData.AdType},
        {"placement", eventData.Placement},
    };
    // The result is dropped because ad revenue reports nothing to the caller; a refusal shows only
    // in the log.
    Guarded("TrackAdvRevenueInternal", [&] {
        return _sdk.LogAdRevenue(eventData.NetworkName, AttributionSdk::AdsMediationNetwork,
                                 eventData.Currency, eventData.Revenue, additional);
    });
}

bool AttributionAnalyticsWrapper::TrackIapRevenueInternal(const IapRevenueAnalyticsEventData& eventData) {
    // Logged before sending, so the product id appears even when the SDK then refuses the
    // purchase.
    Info("TrackIapRevenueInternal", eventData.Id);
    const std::string revenue = ToInvariantDecimalText(eventData.Price);
    const AttributionSdk::TextParameter parameters[] = {
        {AttributionSdk::CurrencyParameter, eventData.Currency},
        {AttributionSdk::RevenueParameter, revenue},
        {AttributionSdk::QuantityParameter, "1"},
        {AttributionSdk::ContentTypeParameter, eventData.Type},
        {AttributionSdk::ContentIdParameter, eventData.Id},
        {AttributionSdk::TransactionIdParameter, eventData.TransactionId},
    };
    return Guarded("TrackIapRevenueInternal", [&] {
        // The currency must be accepted first: if SetCurrencyCode returns false, the purchase
        // event is not sent and the whole call counts as refused.
        return _sdk.SetCurrencyCode(eventData.Currency) &&
               _sdk.SendEvent(AttributionSdk::PurchaseEventName, parameters);
    });
}

}  // namespace Dravik::Analytics
