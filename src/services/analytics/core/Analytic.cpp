/*
 * Turns each facade call into calls on the wrappers. TrackEvent calls that carry records or want
 * common data put them in a pooled list and end in the list overload, which gathers, filters and
 * fans out. Events, ad revenue and flushes share ForEachWrapper, while purchases leave through the
 * dispatcher.
 */
#include "services/analytics/core/Analytic.h"

#include <exception>

#include "platform/core/Log.h"
#include "services/analytics/core/EventsParametersValidator.h"
#include "services/analytics/revenue/IapRevenueDispatcher.h"

namespace Dravik::Analytics {

Analytic::Analytic(std::vector<IAnalyticsWrapper*> wrappers,
                   CommonEventsDataController& commonEventsDataController,
                   IapRevenueDispatcher& iapRevenueDispatcher)
    : _wrappers(std::move(wrappers)),
      _commonEventsDataController(commonEventsDataController),
      _iapRevenueDispatcher(iapRevenueDispatcher) {}

// Runs call on each wrapper the mask selects. A std::exception is logged under the operation name
// and the loop goes on; anything else thrown reaches the caller.
template <class F>
void Analytic::ForEachWrapper(EAnalytic analytics, const char* operation, F&& call) {
    for (IAnalyticsWrapper* wrapper : _wrappers) {
        if (!IsInMask(wrapper->Analytic(), analytics)) {
            continue;
        }
        // Wrappers guard their SDK calls; this only keeps one broken wrapper from starving the rest.
        try {
            call(*wrapper);
        } catch (const std::exception& error) {
            platform::Log::Error("Analytic", operation, error.what());
        }
    }
}

void Analytic::TrackEvent(std::string_view eventName, EAnalytic analytics, bool addCommonData) {
    if (addCommonData) {
        auto list = _lists.Take();
        TrackEvent(eventName, analytics, *list, true);
        return;
    }
    // No list is built here: the wrappers get the name alone. An empty list passed with false to
    // the list overload gets the common records instead.
    ForEachWrapper(analytics, "TrackEvent",
                   [&](IAnalyticsWrapper& wrapper) { wrapper.TrackEvent(eventName); });
}

void Analytic::TrackEvent(std::string_view eventName, EAnalytic analytics,
                          const IAnalyticsEventData* eventData, bool addCommonData) {
    auto list = _lists.Take();
    // A null may go in, because the list overload filters before any wrapper sees the records.
    list->push_back(eventData);
    TrackEvent(eventName, analytics, *list, addCommonData);
}

void Analytic::TrackEvent(std::string_view eventName, EAnalytic analytics,
                          std::initializer_list<const IAnalyticsEventData*> eventsData) {
    auto list = _lists.Take();
    list->assign(eventsData.begin(), eventsData.end());
    TrackEvent(eventName, analytics, *list, true);
}

void Analytic::TrackEvent(std::string_view eventName, EAnalytic analytics, AnalyticsEventsList& eventsData,
                          bool addCommonData) {
    if (addCommonData) {
        // Gathering happens outside ForEachWrapper's guard, so an exception from a provider stops
        // the event for every wrapper.
        _commonEventsDataController.GetCommonEventsData(eventsData);
    } else if (eventsData.empty()) {
        // An event without records always goes out with the common parameters.
        TrackEvent(eventName, analytics, true);
        // The call above comes back to this overload with a fresh list and addCommonData true, so
        // it takes the first branch and cannot recurse again.
        return;
    }
    // Filtering follows the gathering so that it covers the providers' records as well as the
    // caller's.
    EventsParametersValidator::ValidateAndFilterEventData(eventsData);
    const AnalyticsEventsView view(eventsData);
    // All wrappers read the same list through one view, so it must stay unchanged until the loop
    // ends.
    ForEachWrapper(analytics, "TrackEvent",
                   [&](IAnalyticsWrapper& wrapper) { wrapper.TrackEvent(eventName, view); });
}

void Analytic::TrackAdvRevenue(EAnalytic analytics, const AdRevenueAnalyticsEventData& eventData) {
    ForEachWrapper(analytics, "TrackAdvRevenue",
                   [&](IAnalyticsWrapper& wrapper) { wrapper.TrackAdvRevenue(eventData); });
}

void Analytic::TrackIapRevenue(EAnalytic analytics, const IapRevenueAnalyticsEventData& eventData) {
    _iapRevenueDispatcher.Track(analytics, eventData);
}

void Analytic::TrackPaymentSucceed(EAnalytic analytics, const IapRevenueAnalyticsEventData& purchaseData,
                                   AnalyticsEventsList& eventsData, bool addCommonData) {
    // Unlike in TrackEvent, an empty list without common data stays empty here.
    if (addCommonData) {
        _commonEventsDataController.GetCommonEventsData(eventsData);
    }
    EventsParametersValidator::ValidateAndFilterEventData(eventsData);
    _iapRevenueDispatcher.TrackPaymentSucceed(analytics, purchaseData, eventsData);
}

void Analytic::FlushBuffer(EAnalytic analytics) {
    platform::Log::Info("Analytic", "_FlushBuffer", "");
    ForEachWrapper(analytics, "FlushBuffer", [](IAnalyticsWrapper& wrapper) { wrapper.FlushBuffer(); });
}

}  // namespace Dravik::Analytics
