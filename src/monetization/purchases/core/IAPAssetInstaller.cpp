/*
 * Registers the purchase classes with the dependency container. IAPAssetInstaller binds the
 * config, the manager, the reward bookkeeping and the registry as single instances, then lets each
 * module add its own bindings to the same container. The wrapper that IAPManager takes as
 * IMainPurchasesWrapper is not bound by these methods, so it has to come from elsewhere, such as
 * another module.
 */
#include "monetization/purchases/core/IAPAssetInstaller.h"

#include "app/connectivity/IAdsPurchaseStatus.h"
#include "monetization/purchases/IProductPayoutRewardConverter.h"
#include "monetization/purchases/catalog/ProductsCatalogProvider.h"
#include "monetization/purchases/core/IAPManager.h"
#include "monetization/purchases/core/OnlineServicesInitializer.h"
#include "monetization/purchases/registry/IAPPurchaseRegistry.h"
#include "monetization/purchases/registry/IAPPurchaseRegistryProvider.h"
#include "monetization/purchases/registry/IAPPurchaseTracker.h"
#include "monetization/purchases/rewards/IapRewardsController.h"
#include "monetization/purchases/store/EmulationPurchasesWrapper.h"
#include "monetization/purchases/store/IPurchasesWrapper.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"

namespace Quenby::Purchases {

void IAPAssetInstaller::InstallBindings(platform::di::Container& container) {
    // The factory holds its own copy of the config, so it does not depend on the installer still
    // existing when the container calls it.
    container.Bind<PurchasesConfig>().AsSingle().FromFactory(
        [config = _config](platform::di::Container&) { return std::make_unique<PurchasesConfig>(config); });
    container.BindInterfacesAndSelfTo<IAPManager>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<OnlineServicesInitializer>().AsSingle();
    container.Bind<Wrappers::Emulation::EmulationPurchasesWrapper>().AsSingle();
    container.Bind<Rewards::IapRewardsController>().AsSingle();
    container.Bind<Rewards::AppliedPurchasesDataManager>().AsSingle();
    container.Bind<Rewards::AppliedTransactionsLedger>().AsSingle();
    container.Bind<Rewards::PendingPurchasesDataManager>().AsSingle();
    container.Bind<Rewards::PendingRewardsDataManager>().AsSingle();
    container.Bind<brevok::IAPs::Registry::IAPPurchaseRegistry>().AsSingle();
    container.BindInterfacesAndSelfTo<brevok::IAPs::Registry::IAPPurchaseRegistryProvider>().AsSingle();
    // Bound under its interfaces only, and NonLazy so that it is created even if no class asks for
    // it.
    container.BindInterfacesTo<brevok::IAPs::Registry::IAPPurchaseTracker>().AsSingle().NonLazy();
    // Modules run in list order after the bindings above, and every entry must hold an installer.
    for (const auto& module : _moduleInstallers) {
        module->Install(container);
    }
}

void ProductsCatalogModuleInstaller::Install(platform::di::Container& container) {
    // ProductsCatalogProvider takes this config in its constructor, so the two bindings belong
    // together. An empty path is allowed and gives an empty catalog.
    container.Bind<Catalog::ProductsCatalogConfig>().AsSingle().FromFactory(
        [path = _catalogPath](platform::di::Container&) {
            return std::make_unique<Catalog::ProductsCatalogConfig>(Catalog::ProductsCatalogConfig{path});
        });
    container.BindInterfacesAndSelfTo<Catalog::ProductsCatalogProvider>().AsSingle();
}

}  // namespace Quenby::Purchases
