// The analytics facade: every event of the game goes through it. A caller names the event, says
// with an EAnalytic mask which back ends shall receive it, passes its records and says whether the
// common parameters are appended (after the caller's records, so a common parameter replaces an
// event parameter of the same name). The facade drops null records and hands the event to every
// wrapper whose bits are all in the mask, in binding order, synchronously. It keeps no queue:
// waiting for an SDK that has not started is the wrappers' business. Ad revenue goes straight to the
// wrappers; purchase revenue and "payment_succeed" go through the revenue dispatcher.
//
// Owned by the app container; features get it injected. Records are read during the call only.
// Main thread only.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/di/Inject.h"
#include "services/analytics/common/CommonEventsDataController.h"
#include "services/analytics/core/EAnalytic.h"
#include "services/analytics/core/IAnalyticsWrapper.h"
#include "services/analytics/core/ObjectPool.h"

namespace Dravik::Analytics {

class IapRevenueDispatcher;

class Analytic final {
public:
    using Inject = platform::di::Inject<std::vector<IAnalyticsWrapper*>, CommonEventsDataController&,
                                        IapRevenueDispatcher&>;
    Analytic(std::vector<IAnalyticsWrapper*> wrappers, CommonEventsDataController& commonEventsDataController,
             IapRevenueDispatcher& iapRevenueDispatcher);
    Analytic(const Analytic&) = delete;
    Analytic& operator=(const Analytic&) = delete;

    // An event without records; with addCommonData the wrappers get the common records only.
    void TrackEvent(std::string_view eventName, EAnalytic analytics, bool addCommonData);
    // An event with one record (a null record is dropped with a warning).
    void TrackEvent(std::string_view eventName, EAnalytic analytics, const IAnalyticsEventData* eventData,
                    bool addCommonData);
    // An event with any number of records, common data appended.
    void TrackEvent(std::string_view eventName, EAnalytic analytics,
                    std::initializer_list<const IAnalyticsEventData*> eventsData);
    // The main path. The list is used and changed in place (common records appended, nulls
    // removed); a caller that wants to keep its list passes a copy. An empty list without common
    // data still goes out with the common records.
    void TrackEvent(std::string_view eventName, EAnalytic analytics, AnalyticsEventsList& eventsData,
                    bool addCommonData);

    // One ad impression's revenue to every wrapper in the mask; no common data.
    void TrackAdvRevenue(EAnalytic analytics, const AdRevenueAnalyticsEventData& eventData);
    // One purchase's revenue, through the revenue dispatcher (sent once per back end, however late
    // its SDK starts).
    void TrackIapRevenue(EAnalytic analytics, const IapRevenueAnalyticsEventData& eventData);
    // The "payment_succeed" event through the revenue dispatcher; eventsData is changed as in
    // TrackEvent (it may be empty).
    void TrackPaymentSucceed(EAnalytic analytics, const IapRevenueAnalyticsEventData& purchaseData,
                             AnalyticsEventsList& eventsData, bool addCommonData);
    // Every wrapper in the mask flushes its SDK.
    void FlushBuffer(EAnalytic analytics);

private:
    template <class F>
    void ForEachWrapper(EAnalytic analytics, const char* operation, F&& call);

    std::vector<IAnalyticsWrapper*> _wrappers;
    CommonEventsDataController& _commonEventsDataController;
    IapRevenueDispatcher& _iapRevenueDispatcher;
    ObjectPool<AnalyticsEventsList> _lists;
};

}  // namespace Dravik::Analytics
