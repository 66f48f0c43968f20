/*
 * Runs the changes that touch all slots, each ending in a single StateChanged.
 */
#include "economy/store/daily/DailySlotsStoreGroupService.h"

namespace brevok::Store {

void DailySlotsStoreGroupService::ForceRefresh() {
    // All draws come first, so one that throws leaves every purchase mark as it was.
    for (const DailySlotConfig& slot : _config.Slots()) {
        (void)_rewards.GetRollForItem(slot.ItemId, true);
    }
    for (const DailySlotConfig& slot : _config.Slots()) {
        _dataProvider.SetPurchased(slot.ItemId, false);
    }
    StateChanged.Invoke();
}

void DailySlotsStoreGroupService::ResetPurchases() {
    for (const DailySlotConfig& slot : _config.Slots()) {
        _dataProvider.SetPurchased(slot.ItemId, false);
    }
    StateChanged.Invoke();
}

}  // namespace brevok::Store
