#include "monetization/purchases/game/IAPRewardsModuleInstaller.h"

#include "monetization/purchases/game/IAPOwnedNonConsumablesRestoreService.h"
#include "monetization/purchases/game/IAPProductPayoutsConverter.h"
#include "monetization/purchases/game/IAPRewardsInvoker.h"
#include "monetization/purchases/game/IAPRewardsUIFlowController.h"
#include "monetization/purchases/game/IAPRewardsViewProvider.h"
#include "platform/di/Container.h"

namespace brevok::IAPs {

void IAPRewardsModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<UI::IAPRewardsViewProvider>().AsSingle();
    container.Bind<IAPProductPayoutsConverter>().AsSingle();
    container.BindInterfacesAndSelfTo<IAPOwnedNonConsumablesRestoreService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<IAPRewardsInvoker>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<UI::IAPRewardsUIFlowController>().AsSingle().NonLazy();
}

}  // namespace brevok::IAPs
