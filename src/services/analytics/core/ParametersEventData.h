// A record that holds a frozen copy of parameters and writes them back (assign). It is how an event
// that has to wait (a wrapper's pre-start cache, a purchase kept for a late back end) keeps its
// parameters as they were at the moment it was tracked, without holding on to the callers' records.
#pragma once

#include "services/analytics/core/AnalyticsEventsExtensions.h"
#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace Dravik::Analytics {

class ParametersEventData final : public BaseAnalyticsEventData {
public:
    ParametersEventData() = default;
    // Freezes the parameters that the records write now.
    explicit ParametersEventData(AnalyticsEventsView records) {
        AnalyticsEventsExtensions::GetData(records, _data);
    }
    explicit ParametersEventData(const AnalyticsParameters& data) { _data.SetAll(data); }

    void GetData(AnalyticsParameters& data) const override { data.SetAll(_data); }
    [[nodiscard]] const AnalyticsParameters& Data() const { return _data; }

private:
    AnalyticsParameters _data;
};

}  // namespace Dravik::Analytics
