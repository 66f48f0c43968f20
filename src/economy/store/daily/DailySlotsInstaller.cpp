/*
 * Registers the daily slots' services, each as a single shared instance.
 */
#include "economy/store/daily/DailySlotsInstaller.h"

#include "economy/store/daily/DailySlotPurchaseService.h"
#include "economy/store/daily/DailySlotsRefreshService.h"
#include "economy/store/daily/DailySlotsStoreGroupTimer.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::Store {

void DailySlotsInstaller::InstallBindings(platform::di::Container& container) {
    // The run's seed is wrapped in its own type, so it cannot be mistaken for another number among
    // the constructor's arguments.
    container.Bind<DailySlotsStoreGroupRewardsController>().AsSingle().WithArguments(
        DailySlotsRandomSeed{_runSeed});
    container.Bind<DailySlotsStoreGroupDataProvider>().AsSingle();
    container.BindInterfacesAndSelfTo<DailySlotsStoreGroupService>().AsSingle();
    container.BindInterfacesAndSelfTo<DailySlotsStoreGroupTimer>().AsSingle();
    container.BindInterfacesAndSelfTo<DailySlotsRefreshService>().AsSingle();
    // Also needs the daily group config, which StoreItemsConfigAssetInstaller binds.
    container.Bind<DailySlotPurchaseService>().AsSingle();
}

}  // namespace brevok::Store
