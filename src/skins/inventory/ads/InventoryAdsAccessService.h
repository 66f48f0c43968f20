// The inventory's one question about the ad offer for a skin: the ads mode allows it for the skin
// and the ad path is enabled (whether an ad is loaded right now is the reward button's concern: it
// falls back to the ad when no "Skipit" can be spent). AvailabilityChanged tells the screens and
// badges to ask again after the mode's allowed set or the ad path's readiness changed.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "skins/skin_system/BrevokSkin.h"

namespace brevok::Inventory {

class InventoryAdsAvailabilityService;
class InventoryAdsModeController;

class InventoryAdsAccessService final : public platform::di::IInitializable,
                                        public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<InventoryAdsModeController&, InventoryAdsAvailabilityService&>;
    InventoryAdsAccessService(InventoryAdsModeController& modeController,
                              InventoryAdsAvailabilityService& availabilityService)
        : _modeController(modeController), _availabilityService(availabilityService) {}
    InventoryAdsAccessService(const InventoryAdsAccessService&) = delete;
    InventoryAdsAccessService& operator=(const InventoryAdsAccessService&) = delete;

    void Initialize() override;
    void Dispose() override;

    // The mode allows the ad for the skin and the ad path is enabled.
    [[nodiscard]] bool CanShowUpgradeByAds(const Skins::BrevokSkin& skin);

    // The mode's allowed set or the ad path's readiness changed.
    platform::Event<> AvailabilityChanged;

private:
    InventoryAdsModeController& _modeController;
    InventoryAdsAvailabilityService& _availabilityService;
    platform::SubscriptionId _strategyUpdated = 0;
    platform::SubscriptionId _availabilityChanged = 0;
};

}  // namespace brevok::Inventory
