/*
 * Offers a rewarded ad on at most one card at a time, the target, which is kept in the settings
 * store so that it survives a restart. Completed upgrades choose, move or clear the target, while
 * a currency change can only clear it, once the card becomes affordable. A card qualifies as a
 * target if it is a configured type, cannot be bought with currency now and has not reached its
 * level cap in the stage.
 */
#include "core_upgrades/core/ads/SmartAdsModeStrategy.h"

#include <algorithm>

#include "core_upgrades/core/config/CoreUpgradesConfigWrapper.h"
#include "core_upgrades/core/model/CoreUpgradesSaveLoad.h"
#include "core_upgrades/core/model/CoreUpgradesStageEvaluator.h"
#include "platform/store/ISettingsStore.h"
#include "skins/upgrades/UpgradeItemDataProvider.h"

namespace brevok::CoreUpgrades {

using app::ECostType;
using app::EUpgradeType;

SmartAdsModeStrategy::SmartAdsModeStrategy(Skins::Upgrades::UpgradeItemDataProvider& items,
                                           CoreUpgradesConfigWrapper& config,
                                           CoreUpgradesStageEvaluator& stages,
                                           platform::ISettingsStore& store)
    : _upgradeItemDataProvider(items),
      _configWrapper(config),
      _stageEvaluator(stages),
      _store(store),
      _upgradeTypeToShowBySmartAd(CoreUpgradesSaveLoad::LoadSmartAdUpgradeType(store)) {
    // The saved target may name a type that the current config no longer lists, so it is dropped
    // before any card is asked about.
    if (HasTargetUpgrade() && !IsTrackedUpgradeType(_upgradeTypeToShowBySmartAd)) {
        ResetUpgradeTypeToShowBySmartAd();
    }
}

// With no target the field holds None, so no real card type matches.
bool SmartAdsModeStrategy::CanBeShownWithAds(EUpgradeType upgradeType) const {
    return upgradeType == _upgradeTypeToShowBySmartAd;
}

bool SmartAdsModeStrategy::CheckNewStrategyForCurrency(std::string_view, float) {
    if (HasTargetUpgrade() && _upgradeItemDataProvider.CanBeUpgradedByCurrency(_upgradeTypeToShowBySmartAd)) {
        // Passing false skips the store's Save: the cleared target is written to the store but not
        // committed by this call.
        ResetUpgradeTypeToShowBySmartAd(false);
        return true;
    }
    return false;
}

bool SmartAdsModeStrategy::CheckNewStrategyForUpgrade(EUpgradeType upgradeType, ECostType costType) {
    if (!IsTrackedUpgradeType(upgradeType)) {
        return false;
    }
    // An upgrade paid with an ad uses up the offer, so the target is cleared and no new one is
    // picked until a later upgrade.
    if (costType == ECostType::ADS) {
        ResetUpgradeTypeToShowBySmartAd();
        return true;
    }
    // When every type is at index 0 of its stage, no target is picked and any old one is cleared
    // below. Otherwise the card just upgraded is tried first, then the best card of a lower level.
    if (!IsAllUpgradesAtStartIndexInStage()) {
        if (CanBeSetAsTarget(upgradeType) && TrySetUpgradeAsTarget(upgradeType)) {
            return true;
        }
        EUpgradeType lower = EUpgradeType::None;
        if (TryGetLowerUpgradeForTarget(upgradeType, lower) && TrySetUpgradeAsTarget(lower)) {
            return true;
        }
    }
    // No card qualified, so a target left from an earlier upgrade is cleared; with none set,
    // nothing changed and the result is false.
    if (HasTargetUpgrade()) {
        ResetUpgradeTypeToShowBySmartAd();
        return true;
    }
    return false;
}

bool SmartAdsModeStrategy::IsTrackedUpgradeType(EUpgradeType type) const {
    const auto& types = _configWrapper.UpgradeTypes();
    return type != EUpgradeType::None && std::find(types.begin(), types.end(), type) != types.end();
}

bool SmartAdsModeStrategy::CanBeUpgradedByAds(EUpgradeType type) const {
    return !_upgradeItemDataProvider.CanBeUpgradedByCurrency(type) &&
           !_stageEvaluator.IsLevelCapInStageReached(type);
}

bool SmartAdsModeStrategy::CanBeSetAsTarget(EUpgradeType type) const {
    return IsTrackedUpgradeType(type) && CanBeUpgradedByAds(type);
}

bool SmartAdsModeStrategy::TrySetUpgradeAsTarget(EUpgradeType type) {
    if (!CanBeSetAsTarget(type)) {
        return false;
    }
    SetUpgradeTypeToShowBySmartAd(type);
    return true;
}

// An empty type list also gives true, since none_of finds nothing to reject.
bool SmartAdsModeStrategy::IsAllUpgradesAtStartIndexInStage() const {
    const auto& types = _configWrapper.UpgradeTypes();
    return std::none_of(types.begin(), types.end(),
                        [this](EUpgradeType type) { return _stageEvaluator.GetIndexInStage(type) != 0; });
}

// Picks the highest level strictly below the upgraded one among cards that qualify for an ad.
// After an upgrade to level 7 with others at 3, 5 and 7, the card at 5 wins if it qualifies, else
// the one at 3. Equal levels go to the type listed first in the config.
EUpgradeType SmartAdsModeStrategy::GetBestLowerLevelTarget(EUpgradeType upgradedType,
                                                           int upgradedLevel) const {
    EUpgradeType best = EUpgradeType::None;
    int bestLevel = 0;
    for (EUpgradeType type : _configWrapper.UpgradeTypes()) {
        if (type == upgradedType) {
            continue;
        }
        const int level = _upgradeItemDataProvider.GetLevel(type);
        // The test for None lets a first candidate at level 0 through, which level > bestLevel
        // alone would reject because bestLevel starts at 0.
        if (level < upgradedLevel && CanBeUpgradedByAds(type) &&
            (best == EUpgradeType::None || level > bestLevel)) {
            best = type;
            bestLevel = level;
        }
    }
    return best;
}

bool SmartAdsModeStrategy::TryGetLowerUpgradeForTarget(EUpgradeType upgradedType, EUpgradeType& lower) const {
    lower = GetBestLowerLevelTarget(upgradedType, _upgradeItemDataProvider.GetLevel(upgradedType));
    return lower != EUpgradeType::None;
}

// Changes the field and the store together so they cannot drift apart. An unchanged type returns
// early, without a write or a Save even when commit is true.
void SmartAdsModeStrategy::SetUpgradeTypeToShowBySmartAd(EUpgradeType type, bool commit) {
    if (_upgradeTypeToShowBySmartAd == type) {
        return;
    }
    _upgradeTypeToShowBySmartAd = type;
    CoreUpgradesSaveLoad::SaveSmartAdUpgradeType(_store, type);
    if (commit) {
        _store.Save();
    }
}

void SmartAdsModeStrategy::ResetUpgradeTypeToShowBySmartAd(bool commit) {
    if (HasTargetUpgrade()) {
        SetUpgradeTypeToShowBySmartAd(EUpgradeType::None, commit);
    }
}

}  // namespace brevok::CoreUpgrades
