/*
 * Registers the perk services as shared single instances, so the screen, the model and the
 * purchase code work on the same objects. The animation settings are loaded before binding and
 * travel inside the installer, which hands the container a factory that copies them.
 */
#include "core_upgrades/perks/screen/PerksAssetInstaller.h"

#include <memory>

#include "core_upgrades/perks/model/IPerksAds.h"
#include "core_upgrades/perks/model/PerkActiveStateDetector.h"
#include "core_upgrades/perks/model/PerkBlockerFactory.h"
#include "core_upgrades/perks/model/PerkItemFactory.h"
#include "core_upgrades/perks/model/PerksFactory.h"
#include "core_upgrades/perks/model/PerksGroupDataProvider.h"
#include "core_upgrades/perks/model/PerksGroupDataPseudoInfinityList.h"
#include "core_upgrades/perks/screen/IPerksRewardedAds.h"
#include "core_upgrades/perks/screen/PerkGroupsPositionProvider.h"
#include "core_upgrades/perks/screen/PerkPositionProvider.h"
#include "core_upgrades/perks/screen/PerksController.h"
#include "core_upgrades/perks/screen/PerksScrollCellUpdater.h"
#include "core_upgrades/perks/screen/PerksScrollController.h"
#include "core_upgrades/perks/screen/PerksScrollRectCellRegistry.h"
#include "core_upgrades/perks/upgrades/PerksUpgradeButtonClickHandler.h"
#include "core_upgrades/perks/upgrades/PerksUpgradeService.h"
#include "economy/currencies/CurrenciesAnalyticsBridge.h"
#include "economy/currencies/CurrencyManager.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "skins/upgrades/UpgradesController.h"

namespace brevok::CoreUpgrades::Perks {

// The file is read here, when the installer is made, so InstallBindings itself does no file work.
PerksAssetInstaller PerksAssetInstaller::FromAssets(const std::filesystem::path& assetsRoot) {
    return PerksAssetInstaller(PerksAnimationConfig::FromAssets(assetsRoot));
}

void PerksAssetInstaller::InstallBindings(platform::di::Container& container) {
    // The order is not one of dependency: PerksFactory takes the two factories bound after it, so
    // objects can be built only once the bindings are in place.
    container.BindInterfacesAndSelfTo<PerksFactory>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<PerkBlockerFactory>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<PerkItemFactory>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<PerksGroupDataPseudoInfinityList>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<PerkActiveStateDetector>().AsSingle().NonLazy();
    // The interface binding matters here: PerksGroupDataProvider asks for IPerkPositionProvider,
    // not for this class.
    container.BindInterfacesAndSelfTo<PerkPositionProvider>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<PerksScrollRectCellRegistry>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<PerksScrollCellUpdater>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<PerksGroupDataProvider>().AsSingle().NonLazy();
    // Must exist before the first purchase, not just when the screen opens, because its Initialize
    // subscribes to PerkUpgraded.
    container.BindInterfacesAndSelfTo<PerksController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<PerksScrollController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<PerksUpgradeService>().AsSingle().NonLazy();
    // Has to be single: the scroll view attaches to it and PerkPositionProvider reads from it.
    // With two instances, the one read would have no view and answer 0.
    container.BindInterfacesAndSelfTo<PerkGroupsPositionProvider>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<PerksUpgradeButtonClickHandler>().AsSingle().NonLazy();
    // Built by a factory because a default-constructed config would lose the loaded values. The
    // lambda captures a copy rather than this, so it does not depend on the installer still being
    // alive when it runs.
    container.Bind<PerksAnimationConfig>()
        .FromFactory([animation = _perksAnimationConfig](platform::di::Container&) {
            return std::make_unique<PerksAnimationConfig>(animation);
        })
        .AsSingle();
}

}  // namespace brevok::CoreUpgrades::Perks
