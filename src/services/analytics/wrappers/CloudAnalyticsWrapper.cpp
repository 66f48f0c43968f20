/*
 * Turns events, ad impressions and purchases into LogEvent calls on the cloud SDK, each made
 * through Guarded. Event records are first gathered into a pooled dictionary, then converted entry
 * by entry into a pooled parameter list. Parameters hold text as views rather than copies, so the
 * dictionary, scratch buffers or event data they point into must stay alive and unchanged until
 * LogEvent returns.
 */
#include "services/analytics/wrappers/CloudAnalyticsWrapper.h"

#include "services/analytics/core/AnalyticsEventsExtensions.h"
#include "services/analytics/revenue/AdRevenueAnalyticsEventData.h"
#include "services/analytics/revenue/IapRevenueAnalyticsEventData.h"

namespace Dravik::Analytics {

using platform::CloudAnalyticsSdk;

CloudAnalyticsWrapper::CloudAnalyticsWrapper(ICloudSdkInitializer& sdkInitializer, CloudAnalyticsSdk& sdk)
    : BaseAnalyticsWrapper(EAnalytic::CLOUD, "CloudAnalyticsWrapper", sdkInitializer), _sdk(sdk) {}

bool CloudAnalyticsWrapper::TrackEventInternal(std::string_view eventName) {
    return Guarded("TrackEventInternal", [&] { return _sdk.LogEvent(eventName); });
}

bool CloudAnalyticsWrapper::TrackEventInternal(std::string_view eventName, AnalyticsEventsView eventsData) {
    auto dictionary = _dictionaries.Take();
    AnalyticsEventsExtensions::GetData(eventsData, *dictionary);
    auto scratch = _scratches.Take();
    // Reserving comes before any view is taken, because growing the buffer vector later would move
    // the strings and leave views of short texts dangling. The size also counts entries that are
    // skipped or need no buffer, so it is an upper bound: with 5 entries, 2 of them needing a
    // buffer, NextText uses 2 of at least 5.
    scratch->Reserve(dictionary->Size());
    for (const auto& entry : *dictionary) {
        if (entry.name.empty()) {
            continue;
        }
        // The zero only gives the parameter a value to be built with; whichever branch of the
        // visit runs replaces it.
        CloudAnalyticsSdk::Parameter parameter{entry.name, std::int64_t{0}};
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
                    parameter.value = static_cast<std::int64_t>(value);
                } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                    parameter.value = static_cast<double>(value);
                } else if constexpr (std::is_same_v<T, std::string>) {
                    parameter.value = std::string_view(value);
                } else if constexpr (std::is_same_v<T, bool>) {
                    // String literals live for the whole program, so this view needs no scratch
                    // buffer.
                    parameter.value = std::string_view(value ? "True" : "False");
                } else {
                    std::string& buffer = scratch->NextText();
                    AppendText(buffer, value);
                    parameter.value = std::string_view(buffer);
                }
            },
            entry.value);
        scratch->Parameters().push_back(parameter);
    }
    // The event still goes out when no entry had a name, with an empty list.
    return Guarded("TrackEventInternal", [&] { return _sdk.LogEvent(eventName, scratch->Parameters()); });
}

void CloudAnalyticsWrapper::TrackAdvRevenueInternal(const AdRevenueAnalyticsEventData& eventData) {
    // The network name and the ad unit identifier go out twice each, under plain keys and under
    // the SDK's own parameter names.
    const CloudAnalyticsSdk::Parameter parameters[] = {
        {"adUnitIdentifier", std::string_view(eventData.AdUnitIdentifier)},
        {"networkName", std::string_view(eventData.NetworkName)},
        {CloudAnalyticsSdk::ValueParameter, eventData.Revenue},
        {CloudAnalyticsSdk::CurrencyParameter, std::string_view(eventData.Currency)},
        {CloudAnalyticsSdk::LocationParameter, std::string_view(eventData.Location)},
        {CloudAnalyticsSdk::AdPlatformParameter, std::string_view(eventData.Mediator)},
        {CloudAnalyticsSdk::AdSourceParameter, std::string_view(eventData.NetworkName)},
        {CloudAnalyticsSdk::AdFormatParameter, std::string_view(eventData.AdType)},
        {CloudAnalyticsSdk::AdUnitNameParameter, std::string_view(eventData.AdUnitIdentifier)},
    };
    Guarded("TrackAdvRevenueInternal",
            [&] { return _sdk.LogEvent(CloudAnalyticsSdk::AdImpressionEvent, parameters); });
}

bool CloudAnalyticsWrapper::TrackIapRevenueInternal(const IapRevenueAnalyticsEventData& eventData) {
    const CloudAnalyticsSdk::Parameter parameters[] = {
        {CloudAnalyticsSdk::ValueParameter, eventData.Price},
        {CloudAnalyticsSdk::CurrencyParameter, std::string_view(eventData.Currency)},
        {CloudAnalyticsSdk::ItemIdParameter, std::string_view(eventData.Id)},
        {CloudAnalyticsSdk::ItemNameParameter, std::string_view(eventData.Title)},
        {CloudAnalyticsSdk::ItemCategoryParameter, std::string_view(eventData.Type)},
    };
    return Guarded("TrackIapRevenueInternal",
                   [&] { return _sdk.LogEvent(CloudAnalyticsSdk::PurchaseEvent, parameters); });
}

}  // namespace Dravik::Analytics
