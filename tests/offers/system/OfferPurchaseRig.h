// The offer system's purchase path over a real purchase registry: a facade the test answers by
// hand, a store that counts commits, recorded analytics, and lifecycles run by the orchestrator.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "OfferSystemTestRig.h"
#include "app/connectivity/IAdsPurchaseStatus.h"
#include "monetization/purchases/IPurchasesFacade.h"
#include "monetization/purchases/registry/IAPPurchaseRegistry.h"
#include "monetization/purchases/registry/IAPPurchaseRegistryProvider.h"
#include "offers/core/OfferConfig.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "services/analytics/common/CommonEventsDataController.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/revenue/IapRevenueDispatcher.h"
#include "services/support/RecordingAnalyticsWrapper.h"
#include "support/FrameStepper.h"
#include "support/SaveCountingStore.h"

namespace offers_tests {

// Knows the products it is given; a started purchase waits until the test answers it.
class FakeOfferPurchases final : public Quenby::Purchases::IPurchasesFacade {
public:
    [[nodiscard]] bool IsInitializedSuccess() const override { return true; }
    bool InitializePurchase(std::string_view productId, std::string_view placement) override;
    [[nodiscard]] bool IsNonConsumablePurchased(std::string_view) const override { return false; }
    bool TryGetProduct(std::string_view productId, Quenby::Purchases::ProductData& product) const override;
    bool TryGetProductPayouts(std::string_view, Quenby::Purchases::ProductPayoutsData&) const override {
        return false;
    }
    bool TryConvert(const Quenby::Purchases::ProductPayoutData&, project::Rewards::RewardEntityData&,
                    std::string&) const override {
        return false;
    }
    // A catalogue product priced 4.99 USD.
    void AddProduct(const std::string& productId);
    // Raises PurchaseCompleted for the product with the placement it was started for.
    void Complete(const std::string& productId, const std::string& transactionId = "t1");
    void Fail(const std::string& productId);

    bool accepts = true;
    std::vector<std::pair<std::string, std::string>> started;
    std::map<std::string, Quenby::Purchases::ProductData, std::less<>> products;
};

class OfferPurchaseRig {
public:
    explicit OfferPurchaseRig(std::vector<OfferSpec> specs);
    ~OfferPurchaseRig();

    template <class T>
    T& Get() {
        return _container.Resolve<T>();
    }
    // The offer system's container, for a child holding what a test adds on top.
    [[nodiscard]] platform::di::Container& Container() { return _container; }
    [[nodiscard]] brevok::OfferSystem::OfferDefinition& Definition(const std::string& id);
    [[nodiscard]] brevok::OfferSystem::OfferSystemStateMachine& Machine(const std::string& id);
    // Brings the offer through ready_to_show into shown, as a closed popup does.
    void Show(const std::string& id);
    // Records a purchase in the game's registry, as the purchases library does after a grant.
    bool RegisterPurchase(const std::string& productId, const std::string& transactionId = "t1");
    [[nodiscard]] std::vector<Dravik::Analytics::Testing::SentEvent> OfferEvents() const {
        return cloud.Named("offer");
    }

    testing_support::FrameStepper stepper;
    testing_support::SaveCountingStore store;
    ManualClock clock;
    FakeTrackerControllerFactory trackers;
    FakeOfferPurchases purchases;
    Dravik::Analytics::Testing::RecordingAnalyticsWrapper cloud{Dravik::Analytics::EAnalytic::CLOUD};

private:
    class NoAdsStatus final : public project::Connectivity::IAdsPurchaseStatus {
    public:
        [[nodiscard]] bool IsAdsBought() const override { return false; }
    };

    std::vector<brevok::OfferSystem::OfferConfig> _configs;
    platform::Clock _realClock;
    std::vector<Dravik::Analytics::IAnalyticsWrapper*> _wrappers{&cloud};
    Dravik::Analytics::CommonEventsDataController _common;
    Dravik::Analytics::IapRevenueDispatcher _dispatcher{_wrappers, {}, _realClock};
    Dravik::Analytics::Analytic _analytic{_wrappers, _common, _dispatcher};
    NoAdsStatus _adsStatus;
    brevok::IAPs::Registry::IAPPurchaseRegistry _registry{store};
    brevok::IAPs::Registry::IAPPurchaseRegistryProvider _registryProvider{_registry, _adsStatus};
    platform::di::Container _container;
};

}  // namespace offers_tests
