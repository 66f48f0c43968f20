/*
 * Registers the store's services in the container, with two optional callbacks that let the caller
 * add bindings at fixed points in the sequence.
 */
#include "economy/store/screen/StoreAssetInstaller.h"

#include "app/project/ProjectRoutinesRunner.h"
#include "economy/currencies/ui/CurrencyButtonClickService.h"
#include "economy/store/ExtraItemsService.h"
#include "economy/store/StoreAnalytics.h"
#include "economy/store/screen/StoreBadgesService.h"
#include "economy/store/screen/StoreCurrencyRoute.h"
#include "economy/store/screen/StoreNavigationService.h"
#include "menu/bottom_menu/BottomMenuTabsController.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "services/analytics/events/BoostersAnalytics.h"
#include "services/analytics/events/CollectorAnalytics.h"

namespace brevok::Store {

void StoreAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<StoreNavigationService>().AsSingle();
    container.BindInterfacesAndSelfTo<Quenby::Currencies::CurrencyButtonClickService>().AsSingle();
    // Bound by its interfaces alone, unlike its neighbours, so it is reached through them and not
    // by its concrete type.
    container.BindInterfacesTo<StoreCurrencyRoute>().AsSingle();
    // Calling an empty std::function throws bad_function_call, so an omitted callback has to be
    // skipped; the remaining bindings still run.
    if (_rewardsIssue) {
        _rewardsIssue(container);
    }
    container.Bind<StoreAnalyticsHandler>().AsSingle();
    container.BindInterfacesAndSelfTo<ExtraItemsService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<StoreBadgesService>().AsSingle();
    if (_dailySlots) {
        _dailySlots(container);
    }
}

}  // namespace brevok::Store
