/*
 * Picks the one skin that may get an ad offer and keeps the choice across restarts. The
 * constructor restores the id from the store, upgrades set or clear it, and currency updates can
 * only clear it. The saved id, the id in memory and the cached skin pointer belong together, so a
 * new way to change the target must keep all three in step.
 */
#include "skins/inventory/ads/SmartInventoryAdsModeStrategy.h"

#include "platform/core/Text.h"
#include "skins/inventory/ads/InventoryAdsModeSaveLoad.h"

namespace brevok::Inventory {

SmartInventoryAdsModeStrategy::SmartInventoryAdsModeStrategy(
    Quenby::SkinSystem::SkinsConfigsCollection& skinsConfigsCollection,
    InventoryItemUpgradeAvailabilityService& upgradeAvailabilityService, platform::ISettingsStore& store)
    : _skinsConfigsCollection(skinsConfigsCollection),
      _upgradeAvailabilityService(upgradeAvailabilityService),
      _store(store),
      _targetSkinId(InventoryAdsModeSaveLoad::Load(store, InventoryAdsModeSaveLoad::SmartAdSkinIdKey)) {
    if (!HasTargetSkin()) {
        return;
    }
    const Skins::BrevokSkin* target = ResolveTargetSkin();
    if (target == nullptr || !_upgradeAvailabilityService.HasNextUpgrade(*target)) {
        ResetTarget();
    }
}

bool SmartInventoryAdsModeStrategy::CanShowUpgradeByAds(const Skins::BrevokSkin& skin) const {
    // The target check comes first so that a skin with an empty id can't match an absent target.
    return HasTargetSkin() && platform::EqualsIgnoringCase(skin.Id(), _targetSkinId);
}

bool SmartInventoryAdsModeStrategy::IsStrategyChangedOnUpgrade(const Skins::BrevokSkin& skin,
                                                               app::ECostType costType) {
    const bool paidWithoutAd = costType != app::ECostType::SKIPIT && costType != app::ECostType::ADS;
    // Both calls ask about the level after the new one: a skin that went from 3 to 4 becomes the
    // target if there is a level 5 and the currency doesn't cover it.
    if (paidWithoutAd && _upgradeAvailabilityService.HasNextUpgrade(skin) &&
        !_upgradeAvailabilityService.IsUpgradeByCurrencyAvailable(skin)) {
        const bool isSameTarget = platform::EqualsIgnoringCase(skin.Id(), _targetSkinId);
        if (!isSameTarget) {
            _targetSkinId = skin.Id();
            InventoryAdsModeSaveLoad::Save(_store, InventoryAdsModeSaveLoad::SmartAdSkinIdKey, _targetSkinId);
        }
        // Caching the skin at hand spares ResolveTargetSkin a scan; the pointer isn't owned and
        // must stay valid while this skin is the target.
        _targetSkinCache = &skin;
        _isTargetSkinCacheResolved = true;
        return !isSameTarget;
    }
    // Any other upgrade clears the target, even when a different skin was upgraded; the result is
    // true only if there was one to clear.
    const bool hadTarget = HasTargetSkin();
    if (hadTarget) {
        ResetTarget();
    }
    return hadTarget;
}

bool SmartInventoryAdsModeStrategy::IsStrategyChangedOnCurrencyUpdate() {
    if (!HasTargetSkin()) {
        return false;
    }
    const Skins::BrevokSkin* target = ResolveTargetSkin();
    // The null test must stay first, because the later tests dereference the target.
    if (target == nullptr || _upgradeAvailabilityService.IsUpgradeByCurrencyAvailable(*target) ||
        !_upgradeAvailabilityService.HasNextUpgrade(*target)) {
        ResetTarget();
        return true;
    }
    return false;
}

const Skins::BrevokSkin* SmartInventoryAdsModeStrategy::ResolveTargetSkin() {
    if (!HasTargetSkin()) {
        return nullptr;
    }
    if (_isTargetSkinCacheResolved) {
        return _targetSkinCache;
    }
    for (const auto& skin : _skinsConfigsCollection.Skins()) {
        // Entries that aren't a BrevokSkin give null here and are passed over.
        const auto* game = dynamic_cast<const Skins::BrevokSkin*>(skin.get());
        if (game != nullptr && platform::EqualsIgnoringCase(game->Id(), _targetSkinId)) {
            _targetSkinCache = game;
            _isTargetSkinCacheResolved = true;
            return game;
        }
    }
    _targetSkinCache = nullptr;
    _isTargetSkinCacheResolved = false;
    return nullptr;
}

void SmartInventoryAdsModeStrategy::ResetTarget() {
    // Cleared before the save, so that an empty id is written and the next start finds no target.
    _targetSkinId.clear();
    InventoryAdsModeSaveLoad::Save(_store, InventoryAdsModeSaveLoad::SmartAdSkinIdKey, _targetSkinId);
    _targetSkinCache = nullptr;
    _isTargetSkinCacheResolved = false;
}

}  // namespace brevok::Inventory
