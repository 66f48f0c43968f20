/*
 * Opens or locks all the store sources together by comparing the player's absolute level with a
 * remote unlock level. A level change raises AvailabilityChanged for each store id; the event
 * carries just the id, so a listener has to ask GetAvailability for the new state. The unlock
 * level is read at each query, and a change of that value alone raises nothing here.
 */
#include "economy/minishop/MiniShopStoreAvailabilityProvider.h"

#include "battle/progress/ILevelProvider.h"
#include "economy/minishop/MiniShopSourceActionKeys.h"
#include "menu/shell/UIRemoteConfigs.h"

namespace brevok::MiniShop {

MiniShopStoreAvailabilityProvider::MiniShopStoreAvailabilityProvider(Gameplays::ILevelProvider& level,
                                                                     Menu::UIRemoteConfigs& remoteConfigs)
    : _level(level), _remoteConfigs(remoteConfigs) {
    _subscriptions.Add(_level.LevelNumChanged, [this](int) {
        for (const std::string& id : SourceIds()) {
            AvailabilityChanged.Invoke(id);
        }
    });
}

void MiniShopStoreAvailabilityProvider::Dispose() {
    _subscriptions.Clear();
}

const std::vector<std::string>& MiniShopStoreAvailabilityProvider::SourceIds() const {
    static const std::vector<std::string> ids{std::string(MiniShopSourceActionKeys::StoreSoft),
                                              std::string(MiniShopSourceActionKeys::StoreHard),
                                              std::string(MiniShopSourceActionKeys::StoreSupply),
                                              std::string(MiniShopSourceActionKeys::StoreBoosters)};
    return ids;
}

MiniShopSourceAvailability MiniShopStoreAvailabilityProvider::GetAvailability(
    const MiniShopSourceData&) const {
    const int unlockLevel = _remoteConfigs.ui_unlock_menu_store_from_level();
    // The entry is not looked at, since the store ids share one gate. With an unlock level of 5,
    // level 5 is open and level 4 gives LockedAt(5).
    if (_level.AbsoluteLevelNum() >= unlockLevel) {
        return MiniShopSourceAvailability::Available();
    }
    return MiniShopSourceAvailability::LockedAt(unlockLevel);
}

}  // namespace brevok::MiniShop
