/*
 * Keeps a list of provider pointers it does not own and lets each provider append to the caller's
 * list.
 */
#include "services/analytics/common/CommonEventsDataController.h"

#include <algorithm>

namespace Dravik::Analytics {

void CommonEventsDataController::RegisterProvider(ICommonEventsDataProvider& provider) {
    if (std::find(_providers.begin(), _providers.end(), &provider) == _providers.end()) {
        _providers.push_back(&provider);
    }
}

void CommonEventsDataController::UnregisterProvider(ICommonEventsDataProvider& provider) {
    std::erase(_providers, &provider);
}

void CommonEventsDataController::GetCommonEventsData(AnalyticsEventsList& eventsData) {
    // This walks the live list, so a provider must not register or unregister from inside
    // TryAddEventsData.
    for (ICommonEventsDataProvider* provider : _providers) {
        provider->TryAddEventsData(eventsData);
    }
}

}  // namespace Dravik::Analytics
