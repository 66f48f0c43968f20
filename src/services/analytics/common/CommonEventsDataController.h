// The registry of common-parameter providers. Providers register in their initialize hook and leave
// in their dispose hook; an event sent before a provider registered simply lacks its records.
// Lives as long as the app container. Main thread only.
#pragma once

#include <vector>

#include "services/analytics/common/ICommonEventsDataProvider.h"

namespace Dravik::Analytics {

class CommonEventsDataController final {
public:
    CommonEventsDataController() = default;
    CommonEventsDataController(const CommonEventsDataController&) = delete;
    CommonEventsDataController& operator=(const CommonEventsDataController&) = delete;

    // Adds the provider once; a second registration is ignored.
    void RegisterProvider(ICommonEventsDataProvider& provider);
    // Removes the provider; an unknown one is ignored.
    void UnregisterProvider(ICommonEventsDataProvider& provider);

    // Appends every provider's records to eventsData, in registration order and, within a
    // provider, in the order it appends them. A provider that throws stops the gathering and the
    // exception reaches the caller.
    void GetCommonEventsData(AnalyticsEventsList& eventsData);

    [[nodiscard]] std::size_t ProviderCount() const { return _providers.size(); }

private:
    std::vector<ICommonEventsDataProvider*> _providers;
};

}  // namespace Dravik::Analytics
