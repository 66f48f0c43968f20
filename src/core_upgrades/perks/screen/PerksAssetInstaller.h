// Binds the perk services, each an eager single bound to itself and its interfaces, in this
// order: the row factories and list, the show-state detector, the positions, the cell registry and
// updater, the level provider, the screen controller, the scroll controller, the purchase service,
// the row positions, the click hub, and last its own animation config. The auto-upgrade is not
// among them. The container must hold the upgrades, the currencies, the settings store, the
// rewarded-ad and interstitial seams (IPerksAds, IPerksRewardedAds) and the currency analytics.
#pragma once

#include <filesystem>

#include "core_upgrades/perks/screen/PerksAnimationConfig.h"
#include "platform/di/Installer.h"

namespace brevok::CoreUpgrades::Perks {

class PerksAssetInstaller final : public platform::di::IInstaller {
public:
    explicit PerksAssetInstaller(PerksAnimationConfig animation) : _perksAnimationConfig(animation) {}
    // The animation config from assets/configs/perks_animation.json.
    [[nodiscard]] static PerksAssetInstaller FromAssets(const std::filesystem::path& assetsRoot);

    void InstallBindings(platform::di::Container& container) override;

private:
    PerksAnimationConfig _perksAnimationConfig;
};

}  // namespace brevok::CoreUpgrades::Perks
