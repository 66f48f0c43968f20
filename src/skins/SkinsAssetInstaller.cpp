/*
 * Registers the skin and booster services with the container. The content records go in as copies,
 * while the other bindings name a type for the container to build as a single instance; those
 * marked NonLazy don't wait for a first request. CompensationStarter ties the compensation to the
 * container's life: it tries at start, waits for the bots' config when that try reports false, and
 * drops its subscription on disposal.
 */
#include "skins/SkinsAssetInstaller.h"

#include <memory>

#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/events/CollectorAnalytics.h"
#include "skins/boosters/BoosterInventoryService.h"
#include "skins/boosters/PityTimerProvider.h"
#include "skins/skin_system/PlayerSkinsUpgradesCompensationService.h"
#include "skins/skin_system/SkinRewardsReceiver.h"
#include "skins/skin_system/SkinsAnalyticsDataProvider.h"
#include "skins/skin_system/SkinsUpgradesChecker.h"

namespace brevok::Skins {
namespace {

// Runs the once-per-install compensation when the container starts, or as soon as the bots'
// config is ready when it is not yet.
class CompensationStarter final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<PlayerSkinsUpgradesCompensationService&, IBotSkinsUpgradesConfig&>;
    CompensationStarter(PlayerSkinsUpgradesCompensationService& service, IBotSkinsUpgradesConfig& bots)
        : _service(service), _bots(bots) {}
    void Initialize() override {
        // True means there is nothing left to wait for; false leaves the run to be tried again on
        // Ready.
        if (_service.RunCompensation()) {
            return;
        }
        // The callback captures this, so the subscription must not outlive the object. The id is
        // kept so that Dispose can cancel it.
        _ready = _bots.Ready.Subscribe([this] {
            // Cancelled before the run, so a further Ready does not start another one.
            Unsubscribe();
            _service.RunCompensation();
        });
    }
    void Dispose() override { Unsubscribe(); }

private:
    // An id of 0 stands for no subscription. Resetting it makes a repeated call do nothing, as
    // when Dispose comes after a callback that has already unsubscribed.
    void Unsubscribe() {
        if (_ready != 0) {
            _bots.Ready.Unsubscribe(_ready);
            _ready = 0;
        }
    }

    PlayerSkinsUpgradesCompensationService& _service;
    IBotSkinsUpgradesConfig& _bots;
    platform::SubscriptionId _ready = 0;
};

// The lambda captures its own copy of value, and the factory copies that again into the instance
// it returns. The bound object therefore doesn't depend on the installer or its _content staying
// alive.
template <class T>
void BindContent(platform::di::Container& container, const T& value) {
    container.Bind<T>()
        .FromFactory([value](platform::di::Container&) { return std::make_unique<T>(value); })
        .AsSingle();
}

}  // namespace

void SkinsAssetInstaller::InstallBindings(platform::di::Container& container) {
    BindContent(container, _content.Collection);
    BindContent(container, _content.Upgrades);
    BindContent(container, _content.RarityStyles);
    BindContent(container, _content.InventoryConfig);

    container.Bind<SkinsAnalytics>().AsSingle();
    container.Bind<SkinsInventoryAnalytics>().AsSingle();
    container.Bind<FragmentsStorage>().AsSingle();
    container.Bind<FragmentsController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<SkinLockStateService>().AsSingle().NonLazy();
    container.Bind<SkinShowInInventoryStateService>().AsSingle();
    container.Bind<SkinUpgradeConfigWrapper>().AsSingle();
    container.Bind<PlayerSkinsUpgradesDataProvider>().AsSingle();
    container.Bind<PlayerSkinsUpgradesController>().AsSingle();
    container.Bind<Inventory::InventoryItemUpgradeAvailabilityService>().AsSingle();
    container.Bind<SkinsUpgradesChecker>().AsSingle().NonLazy();
    container.Bind<SkinsFilterService>().AsSingle();
    container.Bind<SkinsFragmentsAnalyticsHandler>().AsSingle().NonLazy();
    container.Bind<PlayerSkinsUpgradesCompensationService>().AsSingle();
    // The class is local to this file, so no other code can request it by type. It is bound
    // through its interfaces for the start and dispose hooks, and NonLazy gets it created without
    // a request.
    container.BindInterfacesTo<CompensationStarter>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<Quenby::SkinSystem::SkinSystem>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<SkinRewardsReceiver>().AsSingle();
    container.BindInterfacesAndSelfTo<SkinsAnalyticsDataProvider>().AsSingle().NonLazy();

    container.BindInterfacesAndSelfTo<Boosters::BoosterInventoryService>().AsSingle().NonLazy();
    container.Bind<Boosters::PityStatesPrefsStorage>().AsSingle();
    container.Bind<Boosters::PityOpenContextFactory>().AsSingle();
    container.Bind<Boosters::PityDropListBuilder>().AsSingle();
    container.Bind<Boosters::PityTimerProvider>().AsSingle();
}

}  // namespace brevok::Skins
