/*
 * Builds the region rush from two containers. The race's model lives in a child container owned by
 * RegionRushChildContainer, and chosen services are made visible in the app's container by
 * bindings that look them up in the child, so both sides share the same objects. The child is
 * filled when its owner is constructed but started only in the owner's Initialize. The window flow
 * is separate: it is wrapped in a module that the main menu installs into the container it passes
 * in. InstallRegionRushSeams has to run before the forwarded services, or the battle's provider,
 * can be resolved.
 */
#include "composition/pvp/RegionRushBindings.h"

#include "menu/shell/ModuleInstallers.h"
#include "menu/shell/PopupDISpawnService.h"
#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "pvp/region_rush/analytics/RegionRushAnalytics.h"
#include "pvp/region_rush/devtools/RegionRushDevToolHandler.h"
#include "pvp/region_rush/flow/RegionRushDataProvider.h"
#include "pvp/region_rush/flow/RegionRushFlowProvider.h"
#include "pvp/region_rush/flow/RegionRushMiniShopSource.h"
#include "pvp/region_rush/flow/RegionRushModelInstaller.h"
#include "pvp/region_rush/flow/RegionRushProvider.h"
#include "pvp/region_rush/flow/RegionRushSeams.h"
#include "pvp/region_rush/flow/RegionRushStateProvider.h"
#include "pvp/region_rush/flow/RegionRushSystems.h"
#include "pvp/region_rush/model/RegionRushEventCounterDataProvider.h"
#include "pvp/region_rush/model/RegionRushEventsProvider.h"
#include "pvp/region_rush/model/RegionRushRandom.h"
#include "pvp/region_rush/model/RegionRushStateSystem.h"
#include "pvp/region_rush/model/RegionRushTimerSystem.h"
#include "pvp/region_rush/model/RegionRushUniqueIdSystem.h"
#include "pvp/region_rush/rivals/RegionRushBotDataContainer.h"
#include "pvp/region_rush/rivals/RegionRushLeaderboardController.h"
#include "pvp/region_rush/rivals/RegionRushLeaderboardEntityDataFactory.h"
#include "pvp/region_rush/rivals/RegionRushSkinsSource.h"
#include "pvp/region_rush/stages/RegionRushConfigWrapper.h"
#include "pvp/region_rush/stages/RegionRushConfigsAssetInstaller.h"
#include "pvp/region_rush/stages/RegionRushPlayerWinStreakSystem.h"
#include "pvp/region_rush/stages/RegionRushRemoteConfig.h"
#include "pvp/region_rush/stages/RegionRushRewardsSystem.h"
#include "pvp/region_rush/stages/RegionRushStageController.h"
#include "pvp/region_rush/ui/RegionRushOpenService.h"
#include "pvp/region_rush/ui/RegionRushUiComponents.h"
#include "pvp/region_rush/ui/cars/RegionRushLeaderboardNotifiersUpdater.h"
#include "pvp/region_rush/windows/RegionRushLeaderboardRulesController.h"
#include "pvp/region_rush/windows/RegionRushPopupController.h"
#include "pvp/region_rush/windows/RegionRushRaceIsOverController.h"
#include "pvp/region_rush/windows/RegionRushRulesController.h"
#include "pvp/region_rush/windows/RegionRushStartStateController.h"
#include "pvp/region_rush/windows/RegionRushTutorialStateService.h"
#include "pvp/region_rush/windows/RegionRushUIStateMachine.h"
#include "pvp/region_rush/windows/RegionRushWindowQueues.h"
#include "services/notifications/game/groups/IRegionRushNotificationsSource.h"
#include "skins/manager/SkinsManager.h"
#include "skins/skin_system/SkinSystem.h"
#include "skins/skin_system/SkinsFilterService.h"

namespace project {
namespace {

namespace RegionRush = brevok::RegionRush;

// The race's child container: made and filled when first asked for, started in the app's
// Initialize (its hooks then run and its ticks join the loop), disposed before the app's.
class RegionRushChildContainer final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::di::Container&>;
    // The child is created and given its bindings here but not started. A service asked for before
    // the app's Initialize can therefore already be resolved, though the child's own start has not
    // run yet.
    explicit RegionRushChildContainer(platform::di::Container& parent) : _child(parent.CreateSubContainer()) {
        RegionRush::InstallRegionRushModel(*_child);
    }
    RegionRushChildContainer(const RegionRushChildContainer&) = delete;
    RegionRushChildContainer& operator=(const RegionRushChildContainer&) = delete;

    void Initialize() override {
        // The guard keeps a child that is already running from being started a second time.
        if (!_child->IsStarted()) {
            _child->Start();
        }
    }
    // Disposes the child's content but keeps the container object itself, which is freed only with
    // this owner. A reference taken from Child() does not outlive the owner.
    void Dispose() override { _child->Dispose(); }

    [[nodiscard]] platform::di::Container& Child() { return *_child; }

private:
    std::unique_ptr<platform::di::Container> _child;
};

// Binds T in the app's container as the child's single T.
template <class T>
void BindFromChild(platform::di::Container& container) {
    // The lambda returns a reference, so no second T is made: the app's container hands out the
    // child's object. Asking the app for RegionRushProvider, for instance, first resolves the
    // owner, which creates the child if need be, and then resolves RegionRushProvider inside it. T
    // must be bound in the child under exactly this type.
    container.Bind<T>()
        .FromMethod([](platform::di::Container& app) -> T& {
            return app.Resolve<RegionRushChildContainer>().Child().template Resolve<T>();
        })
        .AsSingle();
}

// Binds the race's windows for the main menu. It keeps only the developer panel flag, and nothing
// is bound until InstallBindings is called.
class RegionRushAssetInstaller final : public brevok::Menu::BaseMainMenuModuleInstaller {
public:
    explicit RegionRushAssetInstaller(bool devPanel) : _devPanel(devPanel) {}

    void InstallBindings(platform::di::Container& container) override {
        // Bound under its interfaces and its own class together, so code that asks for the
        // controller by class gets the same single object that is reached through its interfaces.
        container.BindInterfacesAndSelfTo<RegionRush::RegionRushPopupController>().AsSingle();
        container.Bind<RegionRush::RegionRushRulesController>().AsSingle();
        container.BindInterfacesAndSelfTo<RegionRush::RegionRushStartStateController>().AsSingle();
        // The three queue windows are bound by interface only, so the queue can find them while no
        // other code depends on their classes.
        container.BindInterfacesTo<RegionRush::RegionRushStartWindowQueue>().AsSingle();
        container.BindInterfacesTo<RegionRush::RegionRushLeaderBoardWindowQueue>().AsSingle();
        container.BindInterfacesTo<RegionRush::RegionRushRaceIsOverWindowQueue>().AsSingle();
        container.BindInterfacesAndSelfTo<RegionRush::RegionRushRaceIsOverController>().AsSingle();
        container.Bind<RegionRush::UI::RegionRushOpenService>().AsSingle();
        // NonLazy creates the state machine without waiting for a request. The same goes for the
        // tutorial service below; the other bindings here are made on demand.
        container.BindInterfacesAndSelfTo<RegionRush::RegionRushUIStateMachine>().AsSingle().NonLazy();
        container.Bind<RegionRush::RegionRushLeaderboardRulesController>().AsSingle();
        container.BindInterfacesAndSelfTo<RegionRush::RegionRushTutorialStateService>().AsSingle().NonLazy();
        container.Bind<RegionRush::RegionRushLeaderboardNotifiersUpdater>().AsSingle();
        // The developer page is bound under the common base of such pages, and only when the panel
        // is on. Otherwise the menu has no trace of it.
        if (_devPanel) {
            container.Bind<platform::BaseDevToolHandler>()
                .To<RegionRush::RegionRushDevToolHandler>()
                .AsSingle();
        }
    }

private:
    bool _devPanel = false;
};

}  // namespace

void InstallRegionRushSeams(platform::di::Container& container, const std::filesystem::path& assetsRoot,
                            std::optional<std::uint64_t> runSeed) {
    RegionRush::RegionRushConfigsAssetInstaller::FromAssets(assetsRoot).InstallBindings(container);
    container.Bind<RegionRush::RegionRushRandomSeed>()
        .FromFactory([runSeed](platform::di::Container&) {
            // The optional seed is wrapped unchanged, so a run without a seed stays distinct from
            // one with seed 0. It is captured by value because the factory may run after this
            // function has returned.
            return std::make_unique<RegionRush::RegionRushRandomSeed>(
                RegionRush::RegionRushRandomSeed{runSeed});
        })
        .AsSingle();
    container.BindInterfacesTo<RegionRush::RegionRushSkinsSource>().AsSingle();
    // Both kinds of binding are needed: the interfaces let the app call Initialize and Dispose,
    // and the class itself is what BindFromChild resolves. NonLazy makes sure the child exists and
    // gets started even if no other code asks for a race service.
    container.BindInterfacesAndSelfTo<RegionRushChildContainer>().AsSingle().NonLazy();
    // Each line opens one of the child's types to the app. A model type that other subsystems
    // should use needs its own line here; binding it in the child alone does not make it visible
    // in the app's container.
    BindFromChild<RegionRush::RegionRushProvider>(container);
    BindFromChild<RegionRush::RegionRushEventsProvider>(container);
    BindFromChild<RegionRush::RegionRushFlowProvider>(container);
    BindFromChild<RegionRush::RegionRushConfigWrapper>(container);
    BindFromChild<RegionRush::RegionRushRemoteConfigWrapper>(container);
    BindFromChild<RegionRush::RegionRushLeaderboardController>(container);
    BindFromChild<RegionRush::RegionRushLeaderboardEntityDataFactory>(container);
    BindFromChild<RegionRush::RegionRushBotDataContainer>(container);
    BindFromChild<RegionRush::RegionRushPlayerWinStreakSystem>(container);
    BindFromChild<RegionRush::RegionRushRandom>(container);
    BindFromChild<Dravik::Notifications::IRegionRushNotificationsSource>(container);
    // Unlike the services above, this source is created by the app's container and not taken from
    // the child.
    container.BindInterfacesTo<RegionRush::RegionRushMiniShopSource>().AsSingle();
}

void BindRegionRushProvider(platform::di::Container& container) {
    // Resolving the battle's interface takes two steps: this method asks for RegionRushProvider,
    // whose own binding then fetches it from the child. The battle loop and the race therefore
    // work with one provider object.
    container.Bind<brevok::Gameplays::IRegionRushProvider>()
        .FromMethod([](platform::di::Container& app) -> brevok::Gameplays::IRegionRushProvider& {
            return app.Resolve<RegionRush::RegionRushProvider>();
        })
        .AsSingle();
}

std::shared_ptr<brevok::Menu::BaseMainMenuModuleInstaller> MakeRegionRushMainMenuModule(bool devPanel) {
    // Only builds the module. The main menu owns it from here and decides when, and into which
    // container, it installs.
    return std::make_shared<RegionRushAssetInstaller>(devPanel);
}

std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> RegionRushSheetParsers() {
    return RegionRush::RegionRushConfigsAssetInstaller::SheetParsers();
}

void RegisterRegionRushComponents(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors) {
    RegionRush::UI::RegisterRegionRushUiComponents(registry, injectors);
}

}  // namespace project
