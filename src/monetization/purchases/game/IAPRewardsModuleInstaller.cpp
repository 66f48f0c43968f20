/*
 * Registers the purchase reward services in the container, one shared instance of each. The view
 * provider and the payout converter do nothing by themselves and serve the classes that inject
 * them. The other three are marked NonLazy, so they are made without waiting for another class to
 * ask for them.
 */
#include "monetization/purchases/game/IAPRewardsModuleInstaller.h"

#include "monetization/ads/core/NoAdsController.h"
#include "monetization/consent/IInternetReachability.h"
#include "monetization/purchases/catalog/ProductsCatalogProvider.h"
#include "monetization/purchases/core/IAPManager.h"
#include "monetization/purchases/game/IAPOwnedNonConsumablesRestoreService.h"
#include "monetization/purchases/game/IAPProductPayoutsConverter.h"
#include "monetization/purchases/game/IAPRewardsInvoker.h"
#include "monetization/purchases/game/IAPRewardsUIFlowController.h"
#include "monetization/purchases/game/IAPRewardsViewProvider.h"
#include "monetization/purchases/rewards/IapRewardsController.h"
#include "monetization/purchases/rewards/PendingRewardsDataManager.h"
#include "platform/di/Container.h"

namespace brevok::IAPs {

void IAPRewardsModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<UI::IAPRewardsViewProvider>().AsSingle();
    container.Bind<IAPProductPayoutsConverter>().AsSingle();
    container.BindInterfacesAndSelfTo<IAPOwnedNonConsumablesRestoreService>().AsSingle().NonLazy();
    // The invoker and the UI flow work from subscriptions made in Initialize, so they must exist
    // before a purchase starts. AsSingle gives the UI flow the same invoker whose Applied event is
    // raised.
    container.BindInterfacesAndSelfTo<IAPRewardsInvoker>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<UI::IAPRewardsUIFlowController>().AsSingle().NonLazy();
}

}  // namespace brevok::IAPs
