// The core-upgrades configuration asset (assets/configs/core_upgrades.json): the types that have a
// card, in display order (the order that breaks every tie), the reward marker's template, the ads
// mode while rewarded ads are off, and the balance block that the sheet overwrites at start-up.
//
// Load reads the record with these defaults: no types, template "", fallback NEVER, a balance block
// off with m = 0 and no rewards. Unknown keys and unknown types are logged and skipped; an ads mode
// that is not ALWAYS, SMART or NEVER (NONE or an unknown name) is logged and becomes NEVER. One per
// app, bound by CoreUpgradesConfigsAssetInstaller; main thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/types/EUpgradeType.h"
#include "core_upgrades/core/config/CoreUpgradesRemoteConfigData.h"

namespace brevok::CoreUpgrades {

class CoreUpgradesConfig {
public:
    CoreUpgradesConfig() = default;
    CoreUpgradesConfig(std::vector<app::EUpgradeType> upgradeTypes, std::string rewardEntityTemplate,
                       ECoreUpgradesAdsMode fallbackAdsMode, CoreUpgradesRemoteConfigData remoteConfigData)
        : _upgradeTypes(std::move(upgradeTypes)),
          _rewardEntityTemplate(std::move(rewardEntityTemplate)),
          _fallbackAdsMode(fallbackAdsMode),
          _remoteConfigData(std::move(remoteConfigData)) {}

    // source names the record in log lines (its file).
    [[nodiscard]] static CoreUpgradesConfig Load(const nlohmann::json& json, std::string_view source);
    // The member name of a type ("Limit"); a value that is no member is written as its number.
    [[nodiscard]] static std::string UpgradeTypeName(app::EUpgradeType type);

    [[nodiscard]] const std::vector<app::EUpgradeType>& UpgradeTypes() const { return _upgradeTypes; }
    [[nodiscard]] const std::string& RewardEntityTemplate() const { return _rewardEntityTemplate; }
    [[nodiscard]] ECoreUpgradesAdsMode FallbackAdsMode() const { return _fallbackAdsMode; }
    [[nodiscard]] const CoreUpgradesRemoteConfigData& RemoteConfigData() const { return _remoteConfigData; }

    // The sheet's writes: the five balance scalars, the rank rewards, the cycle rewards.
    void SetConfigBalance(bool enableNotifierOnAds, int availableFromLevel, ECoreUpgradesAdsMode adsMode,
                          bool isMinishopEnabled, int maxUpgradesPerStage);
    void SetRewardsBalance(std::vector<CoreUpgradesRewardData> rewards);
    void SetCycleRewardsBalance(std::vector<CoreUpgradesRewardData> cycleRewards);

private:
    std::vector<app::EUpgradeType> _upgradeTypes;
    std::string _rewardEntityTemplate;
    ECoreUpgradesAdsMode _fallbackAdsMode = ECoreUpgradesAdsMode::NEVER;
    CoreUpgradesRemoteConfigData _remoteConfigData;
};

}  // namespace brevok::CoreUpgrades
