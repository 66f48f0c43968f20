/*
 * Wires the roaming drone feature into two registries: service bindings go into the main menu's
 * container, and UI component types go into the component registry that templates draw on.
 * InstallBindings only declares how services are made and shared; no service is constructed by
 * hand here. RegisterRoamingBonusComponents is a free function that needs no container, so the two
 * halves can be called from different places. They meet at run time through the view provider,
 * which is bound as a service while the view it serves is registered as a component.
 */
#include "daily/roaming_bonus/RoamingBonusAssetInstaller.h"

#include "app/info/IDateTimeProvider.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "battle/progress/ILevelProvider.h"
#include "battle/state/GameplayStateController.h"
#include "daily/roaming_bonus/config/RoamingBonusRemoteConfig.h"
#include "daily/roaming_bonus/devtools/RoamingBonusDevToolHandler.h"
#include "daily/roaming_bonus/lifecycle/RoamingBonusActivator.h"
#include "daily/roaming_bonus/lifecycle/RoamingBonusController.h"
#include "daily/roaming_bonus/lifecycle/RoamingBonusEligibility.h"
#include "daily/roaming_bonus/lifecycle/RoamingBonusLifecycle.h"
#include "daily/roaming_bonus/show/RoamingBonusAnalytics.h"
#include "daily/roaming_bonus/show/RoamingBonusDisplayController.h"
#include "daily/roaming_bonus/show/RoamingBonusPopupController.h"
#include "daily/roaming_bonus/show/RoamingBonusPresenter.h"
#include "daily/roaming_bonus/show/RoamingBonusRewardEntityFactory.h"
#include "daily/roaming_bonus/show/RoamingBonusRewardsController.h"
#include "daily/roaming_bonus/show/RoamingBonusSoundController.h"
#include "daily/roaming_bonus/state/RoamingBonusClearController.h"
#include "daily/roaming_bonus/ui/UIRoamingBonusAnimatedEntity.h"
#include "daily/roaming_bonus/ui/UIRoamingBonusCloseButton.h"
#include "daily/roaming_bonus/ui/UIRoamingBonusCollectButtonsController.h"
#include "daily/roaming_bonus/ui/UIRoamingBonusDoNotMissOutContainer.h"
#include "daily/roaming_bonus/ui/UIRoamingBonusDroneController.h"
#include "daily/roaming_bonus/ui/UIRoamingBonusPopup.h"
#include "daily/roaming_bonus/ui/UIRoamingBonusReward.h"
#include "daily/roaming_bonus/ui/UIRoamingBonusRewardsController.h"
#include "daily/roaming_bonus/ui/UIRoamingBonusView.h"
#include "daily/roaming_bonus/ui/UIRoamingBonusViewProvider.h"
#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/RewardsCollector.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "menu/bottom_menu/BottomMenuTabsController.h"
#include "menu/shell/PopupDISpawnService.h"
#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/devpanel/DevToolController.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "services/analytics/events/MetaProgressionAnalytics.h"

namespace brevok::RoamingBonus {

// Each binding is single, so every consumer in this container works on the same object. A new
// service of the feature needs its own line here before another class can take it as a dependency.
void RoamingBonusAssetInstaller::InstallBindings(platform::di::Container& container) {
    // NonLazy is what gets this object built without anyone asking for it. The other bindings lack
    // it, so nothing in this function forces them into being.
    container.BindInterfacesAndSelfTo<RoamingBonusActivator>().AsSingle().NonLazy();
    container.Bind<RoamingBonusDefinitionsController>().AsSingle();
    container.Bind<RoamingBonusDisplayController>().AsSingle();
    container.Bind<RoamingBonusClearController>().AsSingle();
    container.Bind<RoamingBonusDefinitionFactory>().AsSingle();
    container.BindInterfacesAndSelfTo<RoamingBonusLifecycle>().AsSingle();
    container.Bind<RoamingBonusController>().AsSingle();
    // Being single matters for classes that carry state between calls: with one tracker per
    // consumer, a show counted through one would be missing from another. The interface form also
    // lets it be requested by the interfaces it implements.
    container.BindInterfacesAndSelfTo<RoamingBonusDailyShowTracker>().AsSingle();
    container.Bind<RoamingBonusDefinitionSelector>().AsSingle();
    container.Bind<RoamingBonusEligibility>().AsSingle();
    container.Bind<RoamingBonusPresenter>().AsSingle();
    container.BindInterfacesAndSelfTo<RoamingBonusPopupController>().AsSingle();
    container.Bind<RoamingBonusRewardEntityFactory>().AsSingle();
    container.Bind<RoamingBonusRewardsController>().AsSingle();
    container.Bind<RoamingBonusAnalytics>().AsSingle();
    container.Bind<RoamingBonusRemoteConfigsWrapper>().AsSingle();
    container.Bind<RoamingBonusSoundController>().AsSingle();
    container.Bind<RoamingBonusTimeService>().AsSingle();
    // One provider has to serve both sides, because a view attached to one instance would be
    // unknown to services holding another.
    container.BindInterfacesAndSelfTo<UI::UIRoamingBonusViewProvider>().AsSingle();
    // The flag is fixed when the installer is constructed, so it must be right before this method
    // runs; with false, no handler is bound at all.
    if (_devPanel) {
        // Only the base type is the key here, so the page is reached as a BaseDevToolHandler and
        // not by its own class name.
        container.Bind<platform::BaseDevToolHandler>().To<RoamingBonusDevToolHandler>().AsSingle();
    }
}

// Some types also receive the injectors and others only the registry. A type that starts to need
// injected services has to change its Register signature and its line here together.
void RegisterRoamingBonusComponents(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    UI::UIRoamingBonusView::Register(registry, injectors);
    UI::UIRoamingBonusAnimatedEntity::Register(registry, injectors);
    UI::UIRoamingBonusDroneController::Register(registry, injectors);
    UI::UIRoamingBonusPopup::Register(registry);
    UI::UIRoamingBonusRewardsController::Register(registry, injectors);
    UI::UIRoamingBonusReward::Register(registry);
    UI::UIRoamingBonusCollectButtonsController::Register(registry, injectors);
    UI::UIRoamingBonusCloseButton::Register(registry);
    UI::UIRoamingBonusDoNotMissOutContainer::Register(registry);
}

}  // namespace brevok::RoamingBonus
