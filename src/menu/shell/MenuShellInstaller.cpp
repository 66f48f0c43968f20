/*
 * Binds the menu's services into one container and makes its components known to templates.
 * Bindings are made top to bottom: configs are read from assets on the spot, and the tutorial,
 * tooltip, main-menu and app installers are built as temporaries and run against the same
 * container. The tutorial and main-menu lists hold the shell's own modules followed by the extras
 * given to the constructor. RegisterMenuComponents is a separate step that touches no container;
 * it fills the component registry and the injectors.
 */
#include "menu/shell/MenuShellInstaller.h"

#include "menu/result/ResultScreensInstaller.h"

#include <memory>
#include <string>

#include "app/remote_configs/RemoteConfigStorageManager.h"
#include "menu/bottom_menu/BottomMenuAssetInstaller.h"
#include "menu/bottom_menu/BottomMenuTabPositionProvider.h"
#include "menu/bottom_menu/UIBottomMenuTabTutorialButton.h"
#include "menu/bottom_menu/UIBottomMenuTabView.h"
#include "menu/bottom_menu/UIBottomMenuTabWidgets.h"
#include "menu/bottom_menu/UIBottomMenuTabsView.h"
#include "menu/bottom_menu/UIBottomMenuView.h"
#include "menu/shell/BackButtonWrapper.h"
#include "menu/shell/ErrorPopupConfig.h"
#include "menu/shell/HideByBackButtonService.h"
#include "menu/shell/InfoPopupService.h"
#include "menu/shell/InfoPopupStylesConfig.h"
#include "menu/shell/MenuDevTool.h"
#include "menu/shell/MenuEnterWindowsQueueController.h"
#include "menu/shell/ModuleInstallers.h"
#include "menu/shell/PopupDISpawnService.h"
#include "menu/shell/UIDisableBackButtonWhileActive.h"
#include "menu/shell/UIErrorPopup.h"
#include "menu/shell/UIFlowHandler.h"
#include "menu/shell/UIGameStartButtonClickInvoker.h"
#include "menu/shell/UIHideByBackButton.h"
#include "menu/shell/UIInfoPopup.h"
#include "menu/shell/UIMainMenuView.h"
#include "menu/shell/UIMainMenuVisibilitySwitchers.h"
#include "menu/shell/UIRemoteConfigs.h"
#include "menu/tutorials/TutorialSystem.h"
#include "menu/tutorials/TutorialsAssetInstaller.h"
#include "menu/tutorials/dev/UITutorialsDevButton.h"
#include "menu/tutorials/view/TutorialsViewAssetInstaller.h"
#include "menu/ui_kit/PaletteConfig.h"
#include "menu/ui_kit/TooltipsAssetInstaller.h"
#include "menu/ui_kit/UIKitComponents.h"
#include "menu/ui_kit/UITooltipButtonListener.h"
#include "menu/ui_kit/UITooltipClickHandler.h"
#include "menu/ui_kit/UITooltipParams.h"
#include "menu/ui_kit/UITooltipView.h"
#include "menu/ui_kit/UITooltipWidget.h"
#include "platform/assets/Assets.h"
#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/devpanel/DevToolController.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/Container.h"
#include "platform/ui/BackButtonService.h"
#include "platform/ui/PopupService.h"

namespace brevok::Menu {

namespace {

constexpr std::string_view InfoStylesKey = "ui/menu/info_popup_styles";
constexpr std::string_view ErrorPopupKey = "ui/menu/error_popup_config";
constexpr std::string_view TutorialsKey = "ui/menu/tutorials";
constexpr std::string_view SimpleTutorialStarterKey = "ui/menu/simple_tutorial_starter";
constexpr std::string_view PaletteKey = "ui/menu/palette_config";

// A key with no asset gives an empty object, so a config's Load still runs, on {} and not on null,
// and has to cope with every field being absent.
nlohmann::json LoadJson(platform::Assets& assets, std::string_view key) {
    if (auto asset = assets.Load(key)) {
        return asset->Json();
    }
    return nlohmann::json::object();
}

// A config read once from its asset, bound as a single instance.
template <class T>
void BindConfig(platform::di::Container& container, T config) {
    // The factory outlives this call, so it owns the config through a shared_ptr. It hands out a
    // unique_ptr and therefore copies: T has to be copyable, and the original stays intact behind
    // the lambda.
    auto shared = std::make_shared<T>(std::move(config));
    container.Bind<T>()
        .FromFactory([shared](platform::di::Container&) { return std::make_unique<T>(*shared); })
        .AsSingle();
}

}  // namespace

void MenuShellInstaller::InstallBindings(platform::di::Container& container) {
    // UIElementsVisibilityInstaller and PopupSpawnerAssetInstaller.
    container.BindInterfacesAndSelfTo<UIRemoteConfigs>().AsSingle().NonLazy();
    // Needs a factory because the spawner takes the container itself beside the popup service; the
    // container given to the factory is the one it later injects popups from.
    container.BindInterfacesAndSelfTo<PopupDISpawnService>()
        .FromFactory([](platform::di::Container& owner) {
            return std::make_unique<PopupDISpawnService>(owner.Resolve<platform::PopupService>(), owner);
        })
        .AsSingle()
        .NonLazy();
    // InfoPopupAssetInstaller and the error popup's contents.
    BindConfig(container, InfoPopupStylesConfig::Load(LoadJson(_assets, InfoStylesKey), InfoStylesKey));
    container.Bind<InfoPopupService>().AsSingle();
    // The asset is read during installation, not on first use, so the assets have to be loadable
    // before InstallBindings is called.
    BindConfig(container, ErrorPopupConfig::Load(LoadJson(_assets, ErrorPopupKey), ErrorPopupKey));

    container.BindInterfacesAndSelfTo<BackButtonWrapper>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<HideByBackButtonService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<UIFlowHandler>().AsSingle().NonLazy();

    const nlohmann::json tutorials = LoadJson(_assets, TutorialsKey);
    Dravik::Tutorials::TutorialsConfigs tutorialConfigs =
        Dravik::Tutorials::TutorialsConfigs::Load(tutorials, TutorialsKey);
    // Taken before tutorialConfigs is moved into the installer below; after the move its contents
    // can no longer be relied on.
    const std::vector<std::string> startersQueue = tutorialConfigs.MenuStartersQueue();
    TutorialModules tutorialModules{
        std::make_shared<Dravik::Tutorials::TutorialsViewAssetInstaller>(),
        std::make_shared<Dravik::Tutorials::TutorialsAnalyticsAssetInstaller>(),
        std::make_shared<Dravik::Tutorials::AppTutorialsModuleInstaller>(startersQueue),
        std::make_shared<Dravik::Tutorials::SimpleTutorialStarterAssetInstaller>(
            Dravik::Tutorials::SimpleTutorialStarterConfig::Load(LoadJson(_assets, SimpleTutorialStarterKey),
                                                                 SimpleTutorialStarterKey))};
    // Extras go to the end, so their bindings come after those of the shell's four modules. Only
    // the pointers are copied: this installer keeps its own list and shares the module objects.
    tutorialModules.insert(tutorialModules.end(), _extraTutorialModules.begin(), _extraTutorialModules.end());
    // Both locals are moved from here and must not be read further down.
    Dravik::Tutorials::TutorialsAssetInstaller(std::move(tutorialConfigs), std::move(tutorialModules))
        .InstallBindings(container);

    Dravik::Tooltips::TooltipsAssetInstaller(
        Dravik::Tooltips::TooltipsConfig{},
        {std::make_shared<Dravik::Tooltips::TooltipsUIFlowHandlerAssetInstaller>()})
        .InstallBindings(container);
    BindConfig(container, brevok::UIKit::PaletteConfig::Load(LoadJson(_assets, PaletteKey), PaletteKey));

    // The main-menu root; no app-wide module is built yet, so the app root binds only its own part.
    MainMenuModules mainMenuModules{std::make_shared<WindowsQueueAssetInstaller>(),
                                    std::make_shared<brevok::BottomMenu::BottomMenuAssetInstaller>()};
    // With one extra module X the list is windows queue, bottom menu, X. The main-menu root runs
    // them in that order, so X may count on the first two being bound already.
    mainMenuModules.insert(mainMenuModules.end(), _extraMainMenuModules.begin(), _extraMainMenuModules.end());
    MainMenuAssetInstaller(std::move(mainMenuModules)).InstallBindings(container);
    // With an empty module list this installer has only the attribution conversion handler to
    // bind, and it skips that when the container already has one. An analytics installer that
    // binds its own handler therefore has to run before this point to be noticed.
    AppAssetInstaller().InstallBindings(container);
    container.Bind<MenuEnterWindowsQueueRemoteConfig>().AsSingle().NonLazy();
    // Depends on the queue bound by WindowsQueueAssetInstaller and on the remote config bound just
    // above. Binding the interfaces as well exposes it as IInitializable, the way its Initialize
    // is reached to fill the queue.
    container.BindInterfacesAndSelfTo<MenuEnterWindowsQueueController>().AsSingle().NonLazy();

    container.Bind<MenuOnboardingConfig>().AsSingle();
    // Bound under the base type and without NonLazy, so setup does not ask for the page to be
    // made; it is built when the handlers are resolved.
    container.Bind<platform::BaseDevToolHandler>().To<MenuDevTool>().AsSingle();
}

// A template can use a menu component only once this has run. A new component needs its own line
// here or a place in one of the grouped calls.
void RegisterMenuComponents(platform::ComponentRegistry& registry,
                            platform::di::ComponentInjectors& injectors) {
    UIHideByBackButton::Register(registry, injectors);
    Dravik::Tutorials::UITutorialsDevButton::Register(registry, injectors);
    UIInfoPopup::Register(registry, injectors);
    UIErrorPopup::Register(registry, injectors);
    UILoadingPopup::Register(registry, injectors);
    UIScreenLockerPopup::Register(registry, injectors);
    UIDisableBackButtonWhileActive::Register(registry, injectors);
    UIMainMenuView::Register(registry, injectors);
    UIMainMenuElementsVisibilitySwitcher::Register(registry, injectors);
    UIMainMenuContainersVisibilitySwitcher::Register(registry, injectors);
    UIGameStartButtonClickInvoker::Register(registry, injectors);
    UILevelNumberText::Register(registry, injectors);
    Dravik::Tutorials::RegisterTutorialViewComponents(registry, injectors);
    // No injectors are passed, so this component has no injected dependencies set up here; one
    // that gains a Construct taking services needs the two-argument form.
    Dravik::Tooltips::UITooltipParams::Register(registry);
    Dravik::Tooltips::UITooltipWidget::Register(registry);
    Dravik::Tooltips::UITooltipView::Register(registry, injectors);
    Dravik::Tooltips::UITooltipClickHandler::Register(registry, injectors);
    Dravik::Tooltips::UITooltipButtonListener::Register(registry, injectors);
    Dravik::Tooltips::UIShowTooltipByButton::Register(registry, injectors);
    brevok::BottomMenu::UIBottomMenuTabView::Register(registry);
    brevok::BottomMenu::UIBottomMenuTabTutorialButton::Register(registry, injectors);
    brevok::BottomMenu::UISelectBottomMenuTabWidget::Register(registry);
    brevok::BottomMenu::UIComingSoonBottomMenuTabWidget::Register(registry);
    brevok::BottomMenu::UIBottomMenuTabsView::Register(registry, injectors);
    brevok::BottomMenu::UIBottomMenuView::Register(registry, injectors);
    brevok::BottomMenu::UINavigationMenuVisibilitySwitcher::Register(registry, injectors);
    brevok::BottomMenu::BottomMenuTabPositionProvider::Register(registry);
    brevok::UIKit::RegisterUIKitComponents(registry, injectors);
    // The result screens live here; the counters and reward cards they show are the economy's,
    // registered by the composition.
    RegisterResultScreenComponents(registry, injectors);
}

}  // namespace brevok::Menu
