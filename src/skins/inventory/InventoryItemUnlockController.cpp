/*
 * Clears a skin's lock flag and saves it, then reports the claim and tells listeners.
 */
#include "skins/inventory/InventoryItemUnlockController.h"

#include "platform/store/ISettingsStore.h"
#include "skins/skin_system/SkinLockStateService.h"
#include "skins/skin_system/SkinsAnalytics.h"

namespace brevok::Inventory {

void InventoryItemUnlockController::UnlockItem(const SkinData& data, app::ECostType costType, int cost) {
    // A snapshot without a skin unlocks nothing and raises no event, so Unlocked is no guaranteed
    // answer to this call.
    if (data.Skin == nullptr) {
        return;
    }
    const Skins::BrevokSkin& skin = *data.Skin;
    _lockState.SetLockedState(skin, false);
    _store.Save();
    _analytics.TrackSkinUnlock(skin, app::CostTypeExtensions::MemberName(costType), cost, Placement, 1);
    Unlocked.Invoke(skin, true);
}

}  // namespace brevok::Inventory
