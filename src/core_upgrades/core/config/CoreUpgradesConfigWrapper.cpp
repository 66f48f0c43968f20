/*
 * Answers each settings question from the config at the moment of the call, so balance written
 * later shows up without a refresh. The on/off state is the one answer that can also come from the
 * remote config.
 */
#include "core_upgrades/core/config/CoreUpgradesConfigWrapper.h"

#include "core_upgrades/core/config/CoreUpgradesConfig.h"
#include "core_upgrades/core/config/CoreUpgradesRemoteConfig.h"

namespace brevok::CoreUpgrades {

bool CoreUpgradesConfigWrapper::InternalIsEnabled() const {
    const CoreUpgradesRemoteConfigData& data = _config.RemoteConfigData();
    // Tested first so that the asset can decide alone: with this switch set and IsEnabled false
    // the answer is false, whatever the remote value is.
    if (data.IgnoreRemoteConfig()) {
        return data.IsEnabled();
    }
    return _remoteConfig.GetIsEnabled(data.IsEnabled());
}

int CoreUpgradesConfigWrapper::AvailableFromLevel() const {
    return _config.RemoteConfigData().AvailableFromLevel();
}

bool CoreUpgradesConfigWrapper::EnableNotifierOnAds() const {
    return _config.RemoteConfigData().EnableNotifierOnAds();
}

bool CoreUpgradesConfigWrapper::IsMinishopEnabled() const {
    return _config.RemoteConfigData().IsMinishopEnabled();
}

int CoreUpgradesConfigWrapper::MaxUpgradesPerStage() const {
    return _config.RemoteConfigData().MaxUpgradesPerStage();
}

ECoreUpgradesAdsMode CoreUpgradesConfigWrapper::AdsMode() const {
    return _config.RemoteConfigData().AdsMode();
}

// Lies beside the balance block and not in it, so SetConfigBalance does not change it.
ECoreUpgradesAdsMode CoreUpgradesConfigWrapper::FallbackAdsMode() const {
    return _config.FallbackAdsMode();
}

const std::vector<app::EUpgradeType>& CoreUpgradesConfigWrapper::UpgradeTypes() const {
    return _config.UpgradeTypes();
}

// Refers to the config's own list, which SetRewardsBalance replaces, so iterators and element
// references must not be kept across that call.
const std::vector<CoreUpgradesRewardData>& CoreUpgradesConfigWrapper::Rewards() const {
    return _config.RemoteConfigData().Rewards();
}

const std::vector<CoreUpgradesRewardData>& CoreUpgradesConfigWrapper::CycleRewards() const {
    return _config.RemoteConfigData().CycleRewards();
}

}  // namespace brevok::CoreUpgrades
