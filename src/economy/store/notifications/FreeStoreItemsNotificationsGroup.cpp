/*
 * Checks the player's current level first, then the item's cost at the given time.
 */
#include "economy/store/notifications/FreeStoreItemsNotificationsGroup.h"

namespace brevok::Store {

bool FreeStoreItemsNotificationsGroup::IsCanBeScheduled(const app::DateTime& time) const {
    if (_level.AbsoluteLevelNum() < _remoteConfigs.ui_unlock_menu_store_from_level()) {
        return false;
    }
    const auto costType = static_cast<int>(_extraItems.GetCostTypeAt(ExtraItemsGroupId, time));
    // Cost types are bit flags, so FREE combined with another type still passes.
    return (costType & static_cast<int>(app::ECostType::FREE)) != 0;
}

}  // namespace brevok::Store
