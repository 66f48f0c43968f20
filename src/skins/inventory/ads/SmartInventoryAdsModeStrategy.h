// The SMART ads mode: one target skin at a time may be offered the ad. The target is the last skin
// upgraded with currency (or for free) whose next level the upgrade currency no longer covers; it
// is dropped once the currency covers that level, once an upgrade is paid by ad or "Skipit", once
// another currency upgrade leaves its skin affordable, and once the target reaches its last level
// or leaves the collection. The target id is saved at every change (InventoryAdsModeSaveLoad) and
// ids compare ignoring case; the collection is scanned once per target id.
#pragma once

#include <string>

#include "platform/di/Inject.h"
#include "skins/inventory/InventoryItemUpgradeAvailabilityService.h"
#include "skins/inventory/ads/InventoryAdsModeStrategies.h"
#include "skins/skin_system/SkinsConfigsCollection.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::Inventory {

class SmartInventoryAdsModeStrategy final : public IInventoryAdsModeStrategy {
public:
    using Inject = platform::di::Inject<Quenby::SkinSystem::SkinsConfigsCollection&,
                                        InventoryItemUpgradeAvailabilityService&, platform::ISettingsStore&>;
    // Reads the saved target; one that names no game skin or has no next upgrade is dropped.
    SmartInventoryAdsModeStrategy(Quenby::SkinSystem::SkinsConfigsCollection& skinsConfigsCollection,
                                  InventoryItemUpgradeAvailabilityService& upgradeAvailabilityService,
                                  platform::ISettingsStore& store);
    SmartInventoryAdsModeStrategy(const SmartInventoryAdsModeStrategy&) = delete;
    SmartInventoryAdsModeStrategy& operator=(const SmartInventoryAdsModeStrategy&) = delete;

    // True only for the target skin.
    [[nodiscard]] bool CanShowUpgradeByAds(const Skins::BrevokSkin& skin) const override;
    bool IsStrategyChangedOnCurrencyUpdate() override;
    bool IsStrategyChangedOnUpgrade(const Skins::BrevokSkin& skin, app::ECostType costType) override;

    [[nodiscard]] bool HasTargetSkin() const { return !_targetSkinId.empty(); }
    // The target id; empty for none.
    [[nodiscard]] const std::string& TargetSkinId() const { return _targetSkinId; }

private:
    [[nodiscard]] const Skins::BrevokSkin* ResolveTargetSkin();
    void ResetTarget();

    Quenby::SkinSystem::SkinsConfigsCollection& _skinsConfigsCollection;
    InventoryItemUpgradeAvailabilityService& _upgradeAvailabilityService;
    platform::ISettingsStore& _store;
    std::string _targetSkinId;
    const Skins::BrevokSkin* _targetSkinCache = nullptr;
    bool _isTargetSkinCacheResolved = false;
};

}  // namespace brevok::Inventory
