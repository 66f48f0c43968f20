/*
 * Wires the rewards and currency UI in two separate steps. InstallBindings puts the shared
 * services into the dependency container, one instance each, and RegisterRewardsUiComponents makes
 * the scene components known to the component registry and, for nearly all of them, to the
 * injectors. The components can then be given the services bound here, so a new service belongs in
 * the first function and a new component in the second.
 */
#include "economy/rewards/ui/RewardsUiInstaller.h"

#include <memory>

#include "economy/currencies/CurrencyManager.h"
#include "economy/currencies/ui/CurrenciesUpdaterController.h"
#include "economy/currencies/ui/CurrencyButtonClickService.h"
#include "economy/currencies/ui/UICurrenciesView.h"
#include "economy/currencies/ui/UICurrencyAvailabilityController.h"
#include "economy/currencies/ui/UICurrencyUpdater.h"
#include "economy/currencies/ui/UICurrencyView.h"
#include "economy/currencies/ui/UISkipitCurrencyWidget.h"
#include "economy/currencies/ui/UISupplyCurrencyWidget.h"
#include "economy/rewards/ui/IRewardFxPlayer.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "economy/rewards/ui/RewardsViewController.h"
#include "economy/rewards/ui/UICardAnimationController.h"
#include "economy/rewards/ui/UICommonRewardEntity.h"
#include "economy/rewards/ui/UIConfettiBurst.h"
#include "economy/rewards/ui/UIDoubleRewardsWidget.h"
#include "economy/rewards/ui/UIInfoRewardsWidget.h"
#include "economy/rewards/ui/UIRewardFactory.h"
#include "economy/rewards/ui/UIRewardsDevButton.h"
#include "economy/rewards/ui/UIRewardsPopup.h"
#include "economy/rewards/ui/UIRewardsScrollView.h"
#include "economy/rewards/ui/UIRewardsSourceWidget.h"
#include "menu/shell/PopupDISpawnService.h"
#include "platform/core/Clock.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/Container.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiSystem.h"

namespace project::Rewards {

void RewardsUiInstaller::InstallBindings(platform::di::Container& container) {
    // NonLazy asks for this controller to be created up front, without waiting for another object
    // to request it.
    container.Bind<Quenby::Currencies::CurrenciesUpdaterController>().AsSingle().NonLazy();
    container.Bind<RewardsIconsConfig>()
        .FromFactory([icons = _icons](platform::di::Container&) {
            return std::make_unique<RewardsIconsConfig>(icons);
        })
        .AsSingle();
    // Its constructor takes the config bound above and also ISkinRewardIcons by reference, which
    // has to be bound elsewhere; the booster and sticker pack icons are pointers and may be
    // absent.
    container.Bind<RewardsIconsProvider>().AsSingle();
    // Bound under its interfaces as well as its own class, with AsSingle making them all lead to
    // the same controller.
    container.BindInterfacesAndSelfTo<RewardsViewController>().AsSingle();
}

void RegisterRewardsUiComponents(platform::ComponentRegistry& registry,
                                 platform::di::ComponentInjectors& injectors) {
    Quenby::Currencies::UICurrencyUpdater::Register(registry, injectors);
    Quenby::Currencies::UICurrencyView::Register(registry, injectors);
    Quenby::Currencies::UICurrenciesView::Register(registry, injectors);
    Quenby::Currencies::UISupplyCurrencyWidget::Register(registry, injectors);
    Quenby::Currencies::UISkipitCurrencyWidget::Register(registry, injectors);
    // Registered without injectors, unlike the others, so this component gets no dependencies
    // through them.
    Quenby::Currencies::UICurrencyAvailabilityController::Register(registry);
    UICardAnimationController::Register(registry, injectors);
    UICommonRewardEntity::Register(registry, injectors);
    UIRewardFactory::Register(registry, injectors);
    UIRewardsScrollView::Register(registry, injectors);
    UIRewardsSourceWidget::Register(registry, injectors);
    UIDoubleRewardsWidget::Register(registry, injectors);
    UIInfoRewardsWidget::Register(registry, injectors);
    UIConfettiBurst::Register(registry, injectors);
    UIRewardsPopup::Register(registry, injectors);
    UIRewardsDevButton::Register(registry, injectors);
}

}  // namespace project::Rewards
