// Helpers over record lists: the parameter dictionary of a whole list, and typed lookups.
#pragma once

#include "services/analytics/core/IAnalyticsEventData.h"

namespace Dravik::Analytics {

class AnalyticsEventsExtensions {
public:
    // Calls GetData of every non-null record in list order on the same dictionary, so a later
    // record's value wins for a name written twice.
    static void GetData(AnalyticsEventsView records, AnalyticsParameters& data);

    // The first record of type T, or false and nullptr.
    template <class T>
    static bool TryGetEventData(AnalyticsEventsView records, const T*& found) {
        for (const IAnalyticsEventData* record : records) {
            if (const auto* typed = dynamic_cast<const T*>(record)) {
                found = typed;
                return true;
            }
        }
        found = nullptr;
        return false;
    }
};

}  // namespace Dravik::Analytics
