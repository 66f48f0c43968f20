/*
 * Turns the offer system's JSON record into an installer and binds the system's services into a
 * container. FromFile reads the record once and keeps its results as plain members: one config and
 * one installer for each offer file named in the record. InstallBindings later works from those
 * members alone and reads no file. It binds the config and the shared services first, then the
 * eager services, the trackers, and finally what each offer adds. The order of the eager bindings
 * matters, so a new service belongs in the group whose timing it needs.
 */
#include "offers/system/OfferSystemAssetInstaller.h"

#include <memory>

#include "app/info/IDateTimeProvider.h"
#include "app/info/session/SessionInfoProvider.h"
#include "monetization/ads/core/AdsController.h"
#include "monetization/purchases/IPurchasesFacade.h"
#include "monetization/purchases/core/IAPManager.h"
#include "monetization/purchases/registry/IAPPurchaseRegistryProvider.h"
#include "offers/core/IOfferTrackerController.h"
#include "offers/core/IOffersPurchaseObserver.h"
#include "offers/core/OfferDefinitionsCollection.h"
#include "offers/core/OffersSessionTracker.h"
#include "offers/system/OfferButtonsDisplayRegistry.h"
#include "offers/system/OfferConfigFile.h"
#include "offers/system/OfferEligibilityService.h"
#include "offers/system/OfferInterrupter.h"
#include "offers/system/OfferLifecycleCollection.h"
#include "offers/system/OfferLifecycleFactory.h"
#include "offers/system/OfferPresentationController.h"
#include "offers/system/OfferPresentationQueue.h"
#include "offers/system/OfferPurchaseController.h"
#include "offers/system/OfferPurchaseFlowService.h"
#include "offers/system/OfferScheduleProvider.h"
#include "offers/system/OfferSystemAnalytics.h"
#include "offers/system/OfferSystemStateMachineFactory.h"
#include "offers/system/OfferTimeScheduler.h"
#include "offers/system/OfferUiModelFactory.h"
#include "offers/system/OffersInitializer.h"
#include "offers/system/OffersOrchestrator.h"
#include "offers/system/OffersPurchaseObserver.h"
#include "offers/system/OffersPurchaseRegistry.h"
#include "offers/system/OffersRepository.h"
#include "offers/system/OffersSettingsStore.h"
#include "offers/trackers/OfferTargetsController.h"
#include "offers/trackers/OfferTrackerController.h"
#include "offers/trackers/OfferTrackerProvider.h"
#include "offers/trackers/OfferTrackersInstaller.h"
#include "offers/trackers/OfferTriggersController.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "platform/store/JsonRecordReader.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/events/InAppPurchasesAnalytic.h"

namespace brevok::OfferSystem {

// Offer files are found from the record's own folder, not the working directory: for
// "data/offer_system.json" the entry "offers/a.json" is read from "data/offers/a.json". An
// absolute entry replaces the folder altogether, as std::filesystem's operator/ does.
OfferSystemAssetInstaller OfferSystemAssetInstaller::FromFile(const std::filesystem::path& path) {
    const nlohmann::json record = ReadOfferConfigFile(path);
    std::vector<OfferAssetInstaller> installers;
    // A record without "config" gives Load an empty object, so the config keeps its defaults: 0
    // for the queue limit and 300 seconds for the pending purchase.
    OfferSystemConfig config =
        OfferSystemConfig::Load(record.value("config", nlohmann::json::object()), path.string());
    // A record without this list is valid and gives a system with no offers. The list's order is
    // kept, and it later becomes the order in which the offers bind.
    const nlohmann::json files = record.value("offer_installers", nlohmann::json::array());
    for (const nlohmann::json& file : files) {
        // An entry that is not a string is skipped without a message, and the entries after it are
        // still read.
        if (file.is_string()) {
            installers.push_back(OfferAssetInstaller::FromFile(path.parent_path() / file.get<std::string>()));
        }
    }
    return OfferSystemAssetInstaller(std::move(installers), config);
}

void OfferSystemAssetInstaller::InstallBindings(platform::di::Container& container) {
    // The lambda holds its own copy of the config, so it can run after this installer is gone. The
    // object it makes is separate from _offerSystemConfig: a setter called on the bound config
    // does not change the installer's value.
    container.Bind<OfferSystemConfig>()
        .FromFactory([config = _offerSystemConfig](platform::di::Container&) {
            return std::make_unique<OfferSystemConfig>(config);
        })
        .AsSingle();

    container.Bind<OffersSettingsStore>().AsSingle();
    container.BindInterfacesAndSelfTo<OffersOrchestrator>().AsSingle();
    container.Bind<OfferEligibilityService>().AsSingle();
    container.Bind<OfferDefinitionsCollection>().AsSingle();
    container.BindInterfacesAndSelfTo<OfferTriggersController>().AsSingle();
    container.BindInterfacesAndSelfTo<OfferTargetsController>().AsSingle();
    container.Bind<OfferLifecycleFactory>().AsSingle();
    container.Bind<OfferScheduleProvider>().AsSingle();
    container.Bind<OfferTimeScheduler>().AsSingle();
    container.Bind<OfferPresentationQueue>().AsSingle();

    // The factory is shared, but the state machines are not: each Create call makes a new one for
    // one offer, so OfferSystemStateMachine has no binding of its own here.
    container.Bind<OfferSystemStateMachineFactory>().AsSingle();
    container.Bind<OfferLifecycleCollection>().AsSingle();
    container.Bind<OfferButtonsDisplayRegistry>().AsSingle();

    container.BindInterfacesAndSelfTo<OffersSessionTracker>().AsSingle();

    container.Bind<OfferSystemAnalytics>().AsSingle();
    container.Bind<OfferUiModelFactory>().AsSingle();

    // A registered purchase reaches the offers' records first, then the running lifecycles
    // (subscribed when they run), then the controller: the order of these bindings.
    container.BindInterfacesAndSelfTo<OffersPurchaseObserver>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<OffersPurchaseRegistry>().AsSingle().NonLazy();
    // Keep this ahead of OffersInitializer: it has to be listening by the time the lifecycles are
    // made.
    container.BindInterfacesAndSelfTo<OfferPresentationController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<OffersInitializer>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<OfferInterrupter>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<OfferPurchaseController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<OfferPurchaseFlowService>().AsSingle().NonLazy();

    container.BindInterfacesAndSelfTo<OfferTrackerControllerFactory>().AsSingle();
    OfferTrackersInstaller::InstallBindings(container, false);
    // Offers bind last and into the same container, so the shared services are already bound when
    // an offer's installer runs. With no offers the loop does nothing and the system is still
    // fully bound.
    for (OfferAssetInstaller& installer : _offerInstallers) {
        installer.InstallBindings(container);
    }
}

}  // namespace brevok::OfferSystem
