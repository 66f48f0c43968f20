/*
 * Joins the mode's answer and the ad path's into one and forwards the change events of both
 * sources as one event without a value. Both handlers capture this, so Dispose has to remove them
 * before the object goes.
 */
#include "skins/inventory/ads/InventoryAdsAccessService.h"

#include "skins/inventory/ads/InventoryAdsAvailabilityService.h"
#include "skins/inventory/ads/InventoryAdsModeController.h"

namespace brevok::Inventory {

void InventoryAdsAccessService::Initialize() {
    _strategyUpdated = _modeController.StrategyUpdated.Subscribe([this] { AvailabilityChanged.Invoke(); });
    // The bool is dropped because it reports IsAdsPathAvailable, while CanShowUpgradeByAds tests
    // IsAdsPathEnabled; listeners have to ask again.
    _availabilityChanged =
        _availabilityService.AvailabilityChanged.Subscribe([this](bool) { AvailabilityChanged.Invoke(); });
}

void InventoryAdsAccessService::Dispose() {
    _modeController.StrategyUpdated.Unsubscribe(_strategyUpdated);
    _availabilityService.AvailabilityChanged.Unsubscribe(_availabilityChanged);
    _strategyUpdated = 0;
    _availabilityChanged = 0;
}

bool InventoryAdsAccessService::CanShowUpgradeByAds(const Skins::BrevokSkin& skin) {
    return _modeController.CanShowUpgradeByAds(skin) && _availabilityService.IsAdsPathEnabled();
}

}  // namespace brevok::Inventory
