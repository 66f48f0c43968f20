// The one read interface to the core-upgrades settings: the asset's values (after the sheet wrote
// its balance) and the remote switch. Nothing is cached, so every read sees the current values. It
// also answers the bottom menu (whether the tab is on, from which level) and the player's upgrade
// levels (while on, Limit is the player's own level). One per app; main thread.
#pragma once

#include <vector>

#include "app/types/EUpgradeType.h"
#include "core_upgrades/core/config/CoreUpgradesRewardData.h"
#include "core_upgrades/core/config/ECoreUpgradesAdsMode.h"
#include "menu/bottom_menu/BottomMenuGates.h"
#include "platform/di/Inject.h"
#include "skins/upgrades/PlayerUpgradesDataProvider.h"

namespace brevok::CoreUpgrades {

class CoreUpgradesConfig;
class CoreUpgradesRemoteConfig;

class CoreUpgradesConfigWrapper final : public BottomMenu::ICoreUpgradesConfigWrapper,
                                        public Skins::Upgrades::ICoreUpgradesGate {
public:
    using Interfaces =
        platform::di::Interfaces<BottomMenu::ICoreUpgradesConfigWrapper, Skins::Upgrades::ICoreUpgradesGate>;
    using Inject = platform::di::Inject<CoreUpgradesRemoteConfig&, CoreUpgradesConfig&>;
    CoreUpgradesConfigWrapper(CoreUpgradesRemoteConfig& remoteConfig, CoreUpgradesConfig& config)
        : _remoteConfig(remoteConfig), _config(config) {}
    CoreUpgradesConfigWrapper(const CoreUpgradesConfigWrapper&) = delete;
    CoreUpgradesConfigWrapper& operator=(const CoreUpgradesConfigWrapper&) = delete;

    // The asset's IsEnabled when it ignores remote configuration, else "core_upgrades_enabled" with
    // the asset's value as default.
    [[nodiscard]] bool InternalIsEnabled() const;
    [[nodiscard]] bool IsEnabled() const override { return InternalIsEnabled(); }
    // No remote override: only the sheet or the asset set it.
    [[nodiscard]] int AvailableFromLevel() const override;
    [[nodiscard]] bool EnableNotifierOnAds() const;
    [[nodiscard]] bool IsMinishopEnabled() const;
    // m, the levels of every type per stage; 0 caps every card at its first level.
    [[nodiscard]] int MaxUpgradesPerStage() const;
    // The mode while rewarded ads are enabled.
    [[nodiscard]] ECoreUpgradesAdsMode AdsMode() const;
    // The mode while rewarded ads are disabled.
    [[nodiscard]] ECoreUpgradesAdsMode FallbackAdsMode() const;
    // The types with a card, in configured order (never empty in shipped content).
    [[nodiscard]] const std::vector<app::EUpgradeType>& UpgradeTypes() const;
    [[nodiscard]] const std::vector<CoreUpgradesRewardData>& Rewards() const;
    [[nodiscard]] const std::vector<CoreUpgradesRewardData>& CycleRewards() const;

private:
    CoreUpgradesRemoteConfig& _remoteConfig;
    CoreUpgradesConfig& _config;
};

}  // namespace brevok::CoreUpgrades
