// The balance block of the core-upgrades config: the switches the remote value and the sheet may
// override, the levels per stage and the rank rewards. Equality compares the five balance scalars and
// both reward lists; IgnoreRemoteConfig and IsEnabled take no part. A plain value.
#pragma once

#include <vector>

#include "core_upgrades/core/config/CoreUpgradesRewardData.h"
#include "core_upgrades/core/config/ECoreUpgradesAdsMode.h"

namespace brevok::CoreUpgrades {

class CoreUpgradesRemoteConfigData {
public:
    [[nodiscard]] bool IgnoreRemoteConfig() const { return _ignoreRemoteConfig; }
    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
    [[nodiscard]] bool EnableNotifierOnAds() const { return _enableNotifierOnAds; }
    [[nodiscard]] int AvailableFromLevel() const { return _availableFromLevel; }
    [[nodiscard]] ECoreUpgradesAdsMode AdsMode() const { return _adsMode; }
    [[nodiscard]] bool IsMinishopEnabled() const { return _isMinishopEnabled; }
    [[nodiscard]] int MaxUpgradesPerStage() const { return _maxUpgradesPerStage; }
    [[nodiscard]] const std::vector<CoreUpgradesRewardData>& Rewards() const { return _rewards; }
    [[nodiscard]] const std::vector<CoreUpgradesRewardData>& CycleRewards() const { return _cycleRewards; }

    // The two switches only the asset sets.
    void SetupSwitches(bool ignoreRemoteConfig, bool isEnabled);
    void SetupConfig(bool enableNotifierOnAds, int availableFromLevel, ECoreUpgradesAdsMode adsMode,
                     bool isMinishopEnabled, int maxUpgradesPerStage);
    void SetupRewards(std::vector<CoreUpgradesRewardData> rewards) { _rewards = std::move(rewards); }
    void SetupCycleRewards(std::vector<CoreUpgradesRewardData> cycleRewards) {
        _cycleRewards = std::move(cycleRewards);
    }

    [[nodiscard]] bool operator==(const CoreUpgradesRemoteConfigData& other) const;

private:
    bool _ignoreRemoteConfig = false;
    bool _isEnabled = false;
    bool _enableNotifierOnAds = false;
    int _availableFromLevel = 0;
    ECoreUpgradesAdsMode _adsMode = ECoreUpgradesAdsMode::NEVER;
    bool _isMinishopEnabled = false;
    int _maxUpgradesPerStage = 0;
    std::vector<CoreUpgradesRewardData> _rewards;
    std::vector<CoreUpgradesRewardData> _cycleRewards;
};

}  // namespace brevok::CoreUpgrades
