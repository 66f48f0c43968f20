/*
 * Wires the result screens in three steps of different reach. ResultScreensInstaller binds what
 * the whole app shares, among it the ResultScreenControllers holder, and
 * MainSagaResultScreensInstaller binds the campaign's rewards provider, its two controllers and
 * the registrar that puts them into that holder. RegisterResultScreenComponents is separate from
 * both: it makes the component types known to the registry, most of them with injectors for their
 * dependencies.
 */
#include "menu/result/ResultScreensInstaller.h"

#include "battle/analytics/GameplayAnalyticsModeRouter.h"
#include "battle/levels/LevelSystem.h"
#include "battle/levels/LevelsConfigsProvider.h"
#include "battle/levels/LevelsFunnelController.h"
#include "battle/levels/LevelsStagesRewardsConfig.h"
#include "battle/meta/MetaConfig.h"
#include "battle/meta/SoftByLevelRewardCalculator.h"
#include "battle/progress/GameplayDataController.h"
#include "battle/progress/ILevelProvider.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/EndGameEventDispatcher.h"
#include "menu/result/BaseLoseScreenController.h"
#include "menu/result/IShowInterstitialOnLevelLoadService.h"
#include "menu/result/MainSagaLevelResultRewardsProvider.h"
#include "menu/result/MainSagaWinScreenController.h"
#include "menu/result/ResultScreenControllers.h"
#include "menu/result/ResultScreensRegistrar.h"
#include "menu/result/lose/UILose.h"
#include "menu/result/win/UIAdInterstitialWinScreenWidget.h"
#include "menu/result/win/UIAnimationWinScreenWidget.h"
#include "menu/result/win/UIContinueButtonWinScreenWidget.h"
#include "menu/result/win/UIContinueButtonsSwitcherWinScreenWidget.h"
#include "menu/result/win/UIMultiplyBonusWinScreenWidget.h"
#include "menu/result/win/UIRewardsWinScreenWidget.h"
#include "menu/result/win/UIRibbonWinScreenWidget.h"
#include "menu/result/win/UIWin.h"
#include "menu/result/win/UIWinScreenAnimatorProvider.h"
#include "menu/rewards/SkipitProvider.h"
#include "menu/rewards/SkipitsIntroPopupController.h"
#include "menu/rewards/SkipitsIntroShowPopupProvider.h"
#include "menu/rewards/UIAnimatedSkipits.h"
#include "menu/rewards/UICommonGetRewardByAdWithSkipitsButtonWidget.h"
#include "menu/rewards/UISkipitsIntroPopup.h"
#include "menu/seams/MenuEconomySeams.h"
#include "menu/shell/PopupDISpawnService.h"
#include "menu/shell/UIRemoteConfigs.h"
#include "menu/ui_kit/UIButtonClickByKey.h"
#include "menu/ui_kit/UIButtonFeedback.h"
#include "menu/ui_kit/UIViewFlowButtonFeedback.h"
#include "menu/ui_kit/UIViewFlowButtonFeedbackTarget.h"
#include "menu/ui_kit/fx/UIFXCurrencyCollector.h"
#include "menu/ui_kit/fx/UIFXLayer.h"
#include "menu/ui_kit/fx/UIFXPlayer.h"
#include "platform/core/Clock.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/Container.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/ISettingsStore.h"
#include "platform/tween/TweenManager.h"
#include "services/vibrations/VibrationsController.h"

namespace brevok::Menu {

void ResultScreensInstaller::InstallBindings(platform::di::Container& container) {
    // One holder shared by everyone: the registrar writes the pair into it and the screens read
    // it, so a second instance would leave the screens with null controllers.
    container.Bind<ResultScreenControllers>().AsSingle();
    // NonLazy builds these with the container instead of at the first request for them.
    container.Bind<SkipitProvider>().AsSingle().NonLazy();
    container.Bind<SkipitsIntroPopupController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<SkipitsIntroShowPopupProvider>().AsSingle().NonLazy();
    // Built at the first request, unlike the skip currency's services above.
    container.BindInterfacesAndSelfTo<UIFXCurrencyCollector>().AsSingle();
    container.Bind<UIFXPlayer>().AsSingle();
    // The config is data given to the installer, so a factory supplies it instead of constructor
    // injection. The lambda captures its own copy, which keeps it valid after the installer is
    // gone.
    container.Bind<ButtonsFeedbackConfig>()
        .FromFactory([feedback = _feedback](platform::di::Container&) {
            // Copies the captured value, so the factory keeps its own and can be run again.
            return std::make_unique<ButtonsFeedbackConfig>(feedback);
        })
        .AsSingle();
}

// Needs ResultScreenControllers from the app-wide bindings to be reachable from this container,
// since the registrar takes it by reference.
void MainSagaResultScreensInstaller::InstallBindings(platform::di::Container& container) {
    // Bound by interface alone; both controllers below take it as ILevelResultRewardsProvider, so
    // another mode can supply its own rewards without touching them.
    container.BindInterfacesTo<MainSagaLevelResultRewardsProvider>().AsSingle().NonLazy();
    // The controllers can be asked for by their own class as well as by interface. Their
    // IInitializable side is what fetches the rewards, and without that call both work with empty
    // lists.
    container.BindInterfacesAndSelfTo<MainSagaWinScreenController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<MainSagaLoseScreenController>().AsSingle().NonLazy();
    // Nothing else here depends on the registrar, so it is NonLazy to exist at all. It receives
    // the two controllers above through their interfaces, and its Dispose withdraws them again.
    container.BindInterfacesTo<ResultScreensRegistrar>().AsSingle().NonLazy();
}

// A component type used by a result screen template needs its line here.
void RegisterResultScreenComponents(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    UIWin::Register(registry, injectors);
    UIWinScreenAnimatorProvider::Register(registry, injectors);
    // Takes no injectors, unlike its neighbours: this widget asks for nothing from the container.
    // The same goes for the buttons switcher below.
    UIRibbonWinScreenWidget::Register(registry);
    UIAnimationWinScreenWidget::Register(registry, injectors);
    UIRewardsWinScreenWidget::Register(registry, injectors);
    UIContinueButtonWinScreenWidget::Register(registry, injectors);
    UIContinueButtonsSwitcherWinScreenWidget::Register(registry);
    UIAdInterstitialWinScreenWidget::Register(registry, injectors);
    UIMultiplyBonusWinScreenWidget::Register(registry, injectors);
    UILose::Register(registry, injectors);
    // From here on come pieces that aren't tied to the win or lose view: the ad button, button
    // feedback, key clicks, effects and the skip currency's views.
    UICommonGetRewardByAdWithSkipitsButtonWidget::Register(registry, injectors);
    UIButtonFeedback::Register(registry, injectors);
    UIViewFlowButtonFeedback::Register(registry, injectors);
    UIViewFlowButtonFeedbackTarget::Register(registry, injectors);
    UIButtonClickByKey::Register(registry, injectors);
    UIFXLayer::Register(registry, injectors);
    UIAnimatedSkipits::Register(registry, injectors);
    UISkipitsIntroPopup::Register(registry, injectors);
}

}  // namespace brevok::Menu
