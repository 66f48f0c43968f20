/*
 * Builds a running offer system around a purchases facade that the test answers by hand. The
 * constructor turns specs into configs, binds the services and starts offer processing, so a test
 * begins with live lifecycles. Purchases then take one of two paths: through the facade's start,
 * complete and fail events, or straight into the registry with RegisterPurchase. Both paths meet
 * in the one container and the one store, which tests read to check what was saved.
 */
#include "OfferPurchaseRig.h"

#include "monetization/purchases/core/IAPManager.h"
#include "offers/core/OfferDefinitionsCollection.h"
#include "offers/system/OfferButtonsDisplayRegistry.h"
#include "offers/system/OfferEligibilityService.h"
#include "offers/system/OfferLifecycleCollection.h"
#include "offers/system/OfferLifecycleFactory.h"
#include "offers/system/OfferPresentationController.h"
#include "offers/system/OfferPresentationQueue.h"
#include "offers/system/OfferPurchaseController.h"
#include "offers/system/OfferPurchaseFlowService.h"
#include "offers/system/OfferScheduleProvider.h"
#include "offers/system/OfferSystemAnalytics.h"
#include "offers/system/OfferSystemConfig.h"
#include "offers/system/OfferSystemStateMachine.h"
#include "offers/system/OfferSystemStateMachineFactory.h"
#include "offers/system/OfferTimeScheduler.h"
#include "offers/system/OffersOrchestrator.h"
#include "offers/system/OffersPurchaseObserver.h"
#include "offers/system/OffersPurchaseRegistry.h"
#include "offers/system/OffersRepository.h"
#include "offers/system/OffersSettingsStore.h"
#include "offers/system/states/OfferSystemShowingState.h"
#include "offers/system/states/OfferSystemShownState.h"
#include "services/analytics/events/InAppPurchasesAnalytic.h"

namespace offers_tests {

using namespace brevok::OfferSystem;

bool FakeOfferPurchases::InitializePurchase(std::string_view productId, std::string_view placement) {
    // Refused attempts are recorded too, so started counts the calls that reached the facade, not
    // the purchases that began. PurchaseStarted is raised just for accepted ones.
    started.emplace_back(std::string(productId), std::string(placement));
    if (accepts) {
        PurchaseStarted.Invoke(std::string(productId), std::string(placement));
    }
    return accepts;
}

bool FakeOfferPurchases::TryGetProduct(std::string_view productId,
                                       Quenby::Purchases::ProductData& product) const {
    // The map uses std::less<>, so the string_view is looked up without building a std::string.
    auto found = products.find(productId);
    if (found == products.end()) {
        return false;
    }
    product = found->second;
    return true;
}

void FakeOfferPurchases::AddProduct(const std::string& productId) {
    Quenby::Purchases::ProductData product;
    product.ProductId = productId;
    product.ProductType = Quenby::Purchases::EProductType::Consumable;
    product.Price = 4.99;
    product.CurrencyIsoCode = "USD";
    product.PriceText = "$4.99";
    product.LocalizedPriceText = "$4.99";
    products[productId] = product;
}

void FakeOfferPurchases::Complete(const std::string& productId, const std::string& transactionId) {
    Quenby::Purchases::PaymentData payment;
    payment.ProductId = productId;
    payment.Quantity = 1;
    payment.TransactionId = transactionId;
    std::string placement;
    // Keeps the last match, so after two starts of one product the newer placement is reported.
    // The comparison is exact: a product that was never started, or is given in another letter
    // case, completes with an empty placement.
    for (const auto& [id, startedPlacement] : started) {
        if (id == productId) {
            placement = startedPlacement;
        }
    }
    PurchaseCompleted.Invoke(payment, placement);
}

// Reports a cancel by the user and passes an empty placement, whatever placement the purchase was
// started with.
void FakeOfferPurchases::Fail(const std::string& productId) {
    PurchaseFailed.Invoke(
        Quenby::Purchases::PaymentFailureData{productId, 1,
                                              Quenby::Purchases::EPurchaseFailureReason::UserCancelled},
        "");
}

OfferPurchaseRig::OfferPurchaseRig(std::vector<OfferSpec> specs) : _container(&stepper.Loop()) {
    // The configs are complete before the container binds them and starts, because offer
    // processing reads them at the end of this constructor.
    for (const OfferSpec& spec : specs) {
        _configs.push_back(MakeOfferConfig(spec));
    }
    // The provider is bound as a ready instance, so the rig initialises it here, before any
    // service that uses it is created, and disposes it in the destructor.
    _registryProvider.Initialize();
    using namespace platform::di;
    _container.BindInstance<platform::ISettingsStore>(store);
    _container.Bind<Dravik::AppInfo::IDateTimeProvider>().FromInstance(clock).AsSingle();
    _container.BindInstance<Quenby::Purchases::IPurchasesFacade>(purchases);
    _container.BindInstance(_registryProvider);
    _container.BindInstance(_analytic);
    _container.BindInstance(_configs);
    _container.Bind<IOfferTrackerControllerFactory>().FromInstance(trackers).AsSingle();
    _container.Bind<OfferSystemConfig>().AsSingle();
    _container.Bind<Dravik::Analytics::InAppPurchasesAnalytic>().AsSingle();
    _container.Bind<OffersRepository>().AsSingle();
    _container.Bind<OffersSettingsStore>().AsSingle();
    _container.BindInterfacesAndSelfTo<OffersOrchestrator>().AsSingle();
    _container.Bind<OfferEligibilityService>().AsSingle();
    _container.Bind<OfferDefinitionsCollection>().AsSingle();
    _container.Bind<OfferLifecycleFactory>().AsSingle();
    _container.Bind<OfferScheduleProvider>().AsSingle();
    _container.Bind<OfferTimeScheduler>().AsSingle();
    _container.Bind<OfferPresentationQueue>().AsSingle();
    _container.Bind<OfferSystemStateMachineFactory>().AsSingle();
    _container.Bind<OfferLifecycleCollection>().AsSingle();
    _container.Bind<OfferButtonsDisplayRegistry>().AsSingle();
    _container.Bind<OfferSystemAnalytics>().AsSingle();
    // Tests register a purchase without resolving these services first and still expect the offers
    // to react. NonLazy creates them up front so that they are already listening.
    _container.BindInterfacesAndSelfTo<OffersPurchaseObserver>().AsSingle().NonLazy();
    _container.BindInterfacesAndSelfTo<OffersPurchaseRegistry>().AsSingle().NonLazy();
    _container.BindInterfacesAndSelfTo<OfferPresentationController>().AsSingle().NonLazy();
    _container.BindInterfacesAndSelfTo<OfferPurchaseController>().AsSingle().NonLazy();
    _container.BindInterfacesAndSelfTo<OfferPurchaseFlowService>().AsSingle().NonLazy();
    _container.Start();
    // Comes after Start, so the services are running before the first offer is judged.
    Get<OffersOrchestrator>().StartOffersProcessing();
}

OfferPurchaseRig::~OfferPurchaseRig() {
    // Undoes the constructor in reverse: the services go first, while the registry provider they
    // use is still initialised.
    _container.Dispose();
    _registryProvider.Dispose();
}

// Dereferences the lookup without a check, so the id has to be one of the specs given to the
// constructor.
OfferDefinition& OfferPurchaseRig::Definition(const std::string& id) {
    return *Get<OfferDefinitionsCollection>().GetById(id);
}

OfferSystemStateMachine& OfferPurchaseRig::Machine(const std::string& id) {
    return *Definition(id).StateMachine();
}

void OfferPurchaseRig::Show(const std::string& id) {
    trackers.controllers.at(id)->state = EOfferConditionState::CAN_BE_SHOWN;
    stepper.Step(2);
    // Counts the show by hand before entering the states, since no popup does it here. The two
    // states are then entered directly, so the machine ends in shown without waiting for frames.
    Definition(id).IncreaseShownCount();
    Machine(id).Enter<OfferSystemShowingState>();
    Machine(id).Enter<OfferSystemShownState>();
}

// Goes straight to the registry, so the facade raises no event and a purchase pending in the flow
// service is not answered. Use Complete for that. The result is the registry's own answer.
bool OfferPurchaseRig::RegisterPurchase(const std::string& productId, const std::string& transactionId) {
    Quenby::Purchases::PaymentData payment;
    payment.ProductId = productId;
    payment.Quantity = 1;
    payment.TransactionId = transactionId;
    return _registry.TryRegisterPurchase(payment);
}

}  // namespace offers_tests
