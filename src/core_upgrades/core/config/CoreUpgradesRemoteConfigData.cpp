/*
 * Stores the balance block in groups with separate setters, so the scalars or either reward list
 * can be rewritten without touching the switches.
 */
#include "core_upgrades/core/config/CoreUpgradesRemoteConfigData.h"

namespace brevok::CoreUpgrades {

void CoreUpgradesRemoteConfigData::SetupSwitches(bool ignoreRemoteConfig, bool isEnabled) {
    _ignoreRemoteConfig = ignoreRemoteConfig;
    _isEnabled = isEnabled;
}

// Stores the values as given; CoreUpgradesConfig::Load has already raised a negative
// maxUpgradesPerStage to 0 when it calls this.
void CoreUpgradesRemoteConfigData::SetupConfig(bool enableNotifierOnAds, int availableFromLevel,
                                               ECoreUpgradesAdsMode adsMode, bool isMinishopEnabled,
                                               int maxUpgradesPerStage) {
    _enableNotifierOnAds = enableNotifierOnAds;
    _availableFromLevel = availableFromLevel;
    _adsMode = adsMode;
    _isMinishopEnabled = isMinishopEnabled;
    _maxUpgradesPerStage = maxUpgradesPerStage;
}

// The reward lists are compared element by element, so the same rewards in another order, ranks 1,
// 2 against 2, 1, make two blocks unequal.
bool CoreUpgradesRemoteConfigData::operator==(const CoreUpgradesRemoteConfigData& other) const {
    return _enableNotifierOnAds == other._enableNotifierOnAds &&
           _availableFromLevel == other._availableFromLevel && _adsMode == other._adsMode &&
           _isMinishopEnabled == other._isMinishopEnabled &&
           _maxUpgradesPerStage == other._maxUpgradesPerStage && _rewards == other._rewards &&
           _cycleRewards == other._cycleRewards;
}

}  // namespace brevok::CoreUpgrades
