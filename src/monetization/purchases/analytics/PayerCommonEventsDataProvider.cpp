/*
 * Adds a payer record to the list, rebuilding it only when the payer state has changed.
 */
#include "monetization/purchases/analytics/PayerCommonEventsDataProvider.h"

namespace Quenby::Purchases::Analytics {

bool PayerCommonEventsDataProvider::TryAddEventsDataInternal(
    Dravik::Analytics::AnalyticsEventsList& eventsData) {
    const bool isPayer = _payer.IsPayer();
    if (!_cached || _cached->IsPayer != isPayer) {
        _cached.emplace(isPayer);
    }
    // The list gets a pointer into _cached, not a copy.
    eventsData.push_back(&*_cached);
    return true;
}

}  // namespace Quenby::Purchases::Analytics
