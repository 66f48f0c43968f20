// The attribution back end (ATTRIBUTION): events as text dictionaries, ad revenue and purchases as
// the SDK's own calls. See BaseAnalyticsWrapper.h for the start-up rules.
#pragma once

#include "platform/di/Inject.h"
#include "platform/sdk/AttributionSdk.h"
#include "services/analytics/core/ObjectPool.h"
#include "services/analytics/wrappers/BaseAnalyticsWrapper.h"
#include "services/analytics/wrappers/IAttributionSdkInitializer.h"
#include "services/analytics/wrappers/SdkParameterScratch.h"

namespace Dravik::Analytics {

// Overrides every Internal operation except FlushBufferInternal, so a flush after start-up only
// logs the base's "Not implemented." warning.
class AttributionAnalyticsWrapper final : public BaseAnalyticsWrapper {
public:
    using Interfaces = platform::di::Interfaces<IAnalyticsWrapper>;
    using Inject = platform::di::Inject<IAttributionSdkInitializer&, platform::AttributionSdk&>;
    AttributionAnalyticsWrapper(IAttributionSdkInitializer& sdkInitializer, platform::AttributionSdk& sdk);

protected:
    bool TrackEventInternal(std::string_view eventName) override;
    // Merges all records into one flat parameter list; numbers and other non-string values are
    // written out as text.
    bool TrackEventInternal(std::string_view eventName, AnalyticsEventsView eventsData) override;
    void TrackAdvRevenueInternal(const AdRevenueAnalyticsEventData& eventData) override;
    // True only when the SDK accepts both the currency code and the purchase event.
    bool TrackIapRevenueInternal(const IapRevenueAnalyticsEventData& eventData) override;

private:
    using Scratch = SdkParameterScratch<platform::AttributionSdk::TextParameter>;

    platform::AttributionSdk& _sdk;
    // Holds the merged parameters of an event while it is being sent.
    ObjectPool<AnalyticsParameters> _dictionaries;
    // Holds the parameter list given to the SDK and the text buffers its converted values are
    // written to.
    ObjectPool<Scratch> _scratches;
};

}  // namespace Dravik::Analytics
