/*
 * Registers the tutorial services in one container: first the shared configs, then the systems,
 * and last whatever the listed module installers add through the same container. An installer that
 * holds a config hands it over through a factory, and the objects built from it ask the container
 * for the config type, not the installer.
 */
#include "menu/tutorials/TutorialsAssetInstaller.h"

#include "menu/tutorials/BattleTutorialsRelay.h"
#include "menu/tutorials/TutorialAnalyticsHandler.h"
#include "menu/tutorials/TutorialStepSystem.h"
#include "menu/tutorials/TutorialSystem.h"
#include "menu/tutorials/TutorialsOrderedShowWindow.h"
#include "menu/tutorials/view/UITutorialHighlightSystem.h"
#include "menu/tutorials/view/UITutorialStepSystem.h"
#include "menu/tutorials/view/UITutorialView.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "services/analytics/core/Analytic.h"

namespace Dravik::Tutorials {

void TutorialsAssetInstaller::InstallBindings(platform::di::Container& container) {
    // The factory captures this local by value instead of the installer's field, so it holds no
    // pointer to the installer and can run after the installer is gone.
    TutorialsConfigs config = _config;
    container.Bind<TutorialsConfigs>()
        .FromFactory(
            [config](platform::di::Container&) { return std::make_unique<TutorialsConfigs>(config); })
        .AsSingle();
    container.Bind<TutorialSystem>().AsSingle().NonLazy();
    // The view side: step events become highlight and fade requests for the tutorial buttons.
    container.BindInterfacesAndSelfTo<UITutorialStepSystem>().AsSingle().NonLazy();
    container.Bind<UITutorialHighlightSystem>().AsSingle().NonLazy();
    container.Bind<TutorialStepSystem>().AsSingle().NonLazy();
    // The battle's fighters and hand hint hear of menu tutorials through it.
    container.BindInterfacesTo<BattleTutorialsRelay>().AsSingle().NonLazy();
    // Runs after the shared bindings, in list order. Entries are called without a null check, so
    // the list must hold real installers.
    for (const auto& installer : _installers) {
        installer->InstallBindings(container);
    }
}

void TutorialsAnalyticsAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<Analytics::TutorialAnalytics>().AsSingle();
    // Bound eagerly, because a handler known only by its interfaces has to exist before it can
    // react to anything; TutorialAnalytics above is not marked so.
    container.BindInterfacesTo<Analytics::TutorialAnalyticsHandler>().AsSingle().NonLazy();
}

void AppTutorialsModuleInstaller::InstallBindings(platform::di::Container& container) {
    // Copies the order into the config's only field; the window reads it once, in its constructor,
    // to sort its starters.
    TutorialsMenuQueueConfig config{_startersQueue};
    container.Bind<TutorialsMenuQueueConfig>()
        .FromFactory(
            [config](platform::di::Container&) { return std::make_unique<TutorialsMenuQueueConfig>(config); })
        .AsSingle();
    container.BindInterfacesTo<TutorialsOrderedShowWindow>().AsCached();
}

void SimpleTutorialStarterAssetInstaller::InstallBindings(platform::di::Container& container) {
    SimpleTutorialStarterConfig config = _config;
    container.Bind<SimpleTutorialStarterConfig>()
        .FromFactory([config](platform::di::Container&) {
            return std::make_unique<SimpleTutorialStarterConfig>(config);
        })
        .AsSingle();
    container.Bind<SimpleTutorialStarter>().AsSingle().NonLazy();
}

}  // namespace Dravik::Tutorials
