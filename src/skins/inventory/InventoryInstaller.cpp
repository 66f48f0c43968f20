/*
 * Registers the inventory's services with the dependency injection container, each as a single
 * shared instance. Most are marked NonLazy, so they are created without waiting for someone to
 * ask; the factories, the popups and the booster events are left to be made on demand. Some
 * bindings depend on what the container already holds, which makes the order of installers matter.
 */
#include "skins/inventory/InventoryInstaller.h"

#include "economy/currencies/CurrenciesAnalyticsBridge.h"
#include "economy/currencies/CurrencyManager.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "services/vibrations/VibrationsController.h"
#include "skins/inventory/IInventoryMiniShopPopups.h"
#include "skins/inventory/IInventoryPopupSpawnService.h"
#include "skins/inventory/InventoryPopupsController.h"
#include "skins/skin_system/SkinRarityStyles.h"
#include "skins/inventory/InventoryBoosterEvents.h"
#include "skins/inventory/InventoryItemUnlockController.h"
#include "skins/inventory/InventoryItemUpgradeAvailabilityService.h"
#include "skins/inventory/InventoryItemUpgradeController.h"
#include "skins/inventory/InventoryItemsController.h"
#include "skins/inventory/InventoryItemsSpawner.h"
#include "skins/inventory/InventorySeenStateController.h"
#include "skins/inventory/SkinDataProvider.h"
#include "skins/inventory/SkinPaletteProvider.h"
#include "skins/inventory/ads/InventoryAdsAccessService.h"
#include "skins/inventory/ads/InventoryAdsAvailabilityService.h"
#include "skins/inventory/ads/InventoryAdsModeController.h"
#include "skins/inventory/ads/InventoryAdsModeStrategyFactory.h"
#include "skins/inventory/rewards/SkinFragmentRewardContextFactory.h"
#include "skins/manager/SkinsManager.h"
#include "skins/skin_system/SkinLockStateService.h"
#include "skins/skin_system/SkinSystem.h"
#include "skins/skin_system/SkinsAnalytics.h"
#include "skins/skin_system/SkinsFilterService.h"
#include "skins/upgrades/UpgradeItemDataProvider.h"

namespace brevok::Inventory {

// HasBinding can see only what was bound before this call. An installer that supplies its own
// availability service, mini shop popups or popups controller must therefore run earlier, or the
// defaults below are bound as well.
void InventoryInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<SkinDataProvider>().AsSingle().NonLazy();
    container.Bind<SkinPaletteProvider>().AsSingle().NonLazy();
    container.Bind<InventoryItemsSpawner>().AsSingle().NonLazy();
    container.Bind<InventoryItemsController>().AsSingle().NonLazy();
    // The skin filters ask it too, so the skins installer may have bound it already.
    if (!container.HasBinding(typeid(InventoryItemUpgradeAvailabilityService))) {
        container.Bind<InventoryItemUpgradeAvailabilityService>().AsSingle().NonLazy();
    }
    container.Bind<InventoryItemUpgradeController>().AsSingle().NonLazy();
    // Bound under its interfaces as well as its own type, and AsSingle makes both lead to the same
    // instance, so its state is not split between users of the class and users of an interface.
    container.BindInterfacesAndSelfTo<InventoryAdsModeController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<InventoryAdsAvailabilityService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<InventoryAdsAccessService>().AsSingle().NonLazy();
    container.Bind<InventoryAdsModeStrategyFactory>().AsSingle();
    container.Bind<InventoryItemUnlockController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<InventorySeenStateController>().AsSingle().NonLazy();
    container.Bind<SkinFragmentRewardContextFactory>().AsSingle();
    // Until the mini shop binds its popups, a missing resource opens none.
    if (!container.HasBinding(typeid(IInventoryMiniShopPopups))) {
        // Bound through its interface alone, so users ask for IInventoryMiniShopPopups and need
        // not know whether a shop stands behind it.
        container.BindInterfacesTo<NoInventoryMiniShopPopups>().AsSingle();
    }
    // When the interface is already taken, the controller is bound under its own type only. The
    // earlier binding goes on answering for IInventoryPopupsController, and code that asks for the
    // class by name still gets it. Binding the interface again would leave two candidates for it.
    if (container.HasBinding(typeid(IInventoryPopupsController))) {
        container.Bind<InventoryPopupsController>().AsSingle();
    } else {
        container.BindInterfacesAndSelfTo<InventoryPopupsController>().AsSingle();
    }
    // Has to be single: whoever raises BoosterOpened and whoever listens must hold the same
    // object, or the event reaches nobody.
    container.Bind<InventoryBoosterEvents>().AsSingle();
}

}  // namespace brevok::Inventory
