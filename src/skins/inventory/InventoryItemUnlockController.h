// Unlocks a locked skin once its card's unlock button reported a completed claim (an ad or a
// "Skipit"; nothing is paid here): the lock flag is committed to the settings store before the
// analytics and before Unlocked, so no screen shows an unlock that a crash could lose.
#pragma once

#include <string_view>

#include "app/types/ECostType.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"
#include "skins/inventory/SkinData.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::Skins {
class SkinLockStateService;
class SkinsAnalytics;
}  // namespace brevok::Skins

namespace brevok::Inventory {

class InventoryItemUnlockController final {
public:
    static constexpr std::string_view Placement = "skins_inventory_view/skin_unlock";

    using Inject =
        platform::di::Inject<Skins::SkinLockStateService&, Skins::SkinsAnalytics&, platform::ISettingsStore&>;
    InventoryItemUnlockController(Skins::SkinLockStateService& lockState, Skins::SkinsAnalytics& analytics,
                                  platform::ISettingsStore& store)
        : _lockState(lockState), _analytics(analytics), _store(store) {}
    InventoryItemUnlockController(const InventoryItemUnlockController&) = delete;
    InventoryItemUnlockController& operator=(const InventoryItemUnlockController&) = delete;

    // Unlocks the snapshot's skin, reports the claim's cost type and cost, and raises Unlocked.
    void UnlockItem(const SkinData& data, app::ECostType costType, int cost);

    // The skin, and true.
    platform::Event<const Skins::BrevokSkin&, bool> Unlocked;

private:
    Skins::SkinLockStateService& _lockState;
    Skins::SkinsAnalytics& _analytics;
    platform::ISettingsStore& _store;
};

}  // namespace brevok::Inventory
