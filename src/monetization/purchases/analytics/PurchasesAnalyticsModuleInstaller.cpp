/*
 * Registers the purchase analytics as single instances in the container.
 */
#include "monetization/purchases/analytics/PurchasesAnalyticsModuleInstaller.h"

#include "monetization/purchases/IPurchasesFacade.h"
#include "monetization/purchases/analytics/FacadeProductPayoutsProvider.h"
#include "monetization/purchases/analytics/PayerCommonEventsDataProvider.h"
#include "monetization/purchases/analytics/PurchasesAnalyticsHandler.h"
#include "monetization/purchases/analytics/PurchasesPayerStateHandler.h"
#include "monetization/purchases/core/IAPManager.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "services/analytics/core/Analytic.h"

namespace Quenby::Purchases::Analytics {

void PurchasesAnalyticsModuleInstaller::Install(platform::di::Container& container) {
    // Bound under its own type as well, because the two classes bound next take
    // PurchasesPayerStateHandler& in their constructors.
    container.BindInterfacesAndSelfTo<PurchasesPayerStateHandler>().AsSingle().NonLazy();
    container.BindInterfacesTo<PurchasesAnalyticsHandler>().AsSingle().NonLazy();
    container.BindInterfacesTo<PayerCommonEventsDataProvider>().AsSingle().NonLazy();
    // Not marked NonLazy like the others: it subscribes to nothing and keeps no state, so it
    // misses nothing by being created late.
    container.BindInterfacesTo<FacadeProductPayoutsProvider>().AsSingle();
}

}  // namespace Quenby::Purchases::Analytics
