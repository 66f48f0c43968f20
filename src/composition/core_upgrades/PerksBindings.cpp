/*
 * Binds the perks' ad classes, the perk services and the automatic upgrade service in one
 * container, and adds the developer page when the caller asks for it. The order of the calls is
 * part of the behaviour, because it decides which service starts first.
 */
#include "composition/core_upgrades/PerksBindings.h"

#include "app/loading/AppInitializationController.h"
#include "core_upgrades/perks/dev/PerksDevTool.h"
#include "core_upgrades/perks/model/PerkActiveStateDetector.h"
#include "core_upgrades/perks/model/PerksAds.h"
#include "core_upgrades/perks/model/PerksGroupDataProvider.h"
#include "core_upgrades/perks/screen/PerksAssetInstaller.h"
#include "core_upgrades/perks/screen/PerksRewardedAds.h"
#include "core_upgrades/perks/upgrades/PerksAutoUpgradeService.h"
#include "core_upgrades/perks/upgrades/PerksUpgradeService.h"
#include "menu/bottom_menu/BottomMenuGates.h"
#include "monetization/ads/interstitial/InterstitialService.h"
#include "monetization/ads/rewards/AdsRewardsService.h"
#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/devpanel/DevToolController.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "skins/upgrades/UpgradesController.h"

namespace project {

namespace Perks = brevok::CoreUpgrades::Perks;

// The automatic upgrade service is non-lazy, so it is made even if nothing injects it, and it is
// bound under its own type as well as its interfaces, so it can also be resolved directly.
void InstallPerks(platform::di::Container& container, const std::filesystem::path& assetsRoot,
                  bool devPanel) {
    container.BindInterfacesTo<Perks::PerksAds>().AsSingle();
    container.BindInterfacesTo<Perks::PerksRewardedAds>().AsSingle();
    Perks::PerksAssetInstaller::FromAssets(assetsRoot).InstallBindings(container);
    // Bound after the installer, so it starts after the purchase service it raises levels through.
    container.BindInterfacesAndSelfTo<Perks::PerksAutoUpgradeService>().AsSingle().NonLazy();
    // Without the panel the page is not bound at all. It goes in under the base handler type, as
    // the daily operations page does, so the pages share one contract.
    if (devPanel) {
        container.Bind<platform::BaseDevToolHandler>().To<Perks::PerksDevTool>().AsSingle();
    }
}

}  // namespace project
