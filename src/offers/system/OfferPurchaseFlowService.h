// Starts an offer popup's purchase through the purchases facade and reports its click and, once
// the facade completes it, its purchase. One purchase at a time: the pending purchase is taken
// before the facade is asked, so a second tap while the first is running starts nothing. It ends
// with the product's completion or failure, a deferral, or the configured time limit (a store
// that never answers). The offer's state moves through the purchase registry, not here.
#pragma once

#include <optional>
#include <string>

#include "offers/system/PendingPurchaseContext.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Quenby::Purchases {
class IAPManager;
class IPurchasesFacade;
}  // namespace Quenby::Purchases
namespace Dravik::Analytics {
class InAppPurchasesAnalytic;
}

namespace brevok::OfferSystem {

class OfferDefinitionsCollection;
class OfferSystemAnalytics;
class OfferSystemConfig;

class OfferPurchaseFlowService final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<Quenby::Purchases::IPurchasesFacade&, OfferDefinitionsCollection&,
                                        Dravik::Analytics::InAppPurchasesAnalytic&, OfferSystemAnalytics&,
                                        OfferSystemConfig&, Quenby::Purchases::IAPManager*>;
    OfferPurchaseFlowService(Quenby::Purchases::IPurchasesFacade& purchases,
                             OfferDefinitionsCollection& definitions,
                             Dravik::Analytics::InAppPurchasesAnalytic& paymentAnalytics,
                             OfferSystemAnalytics& analytics, OfferSystemConfig& config,
                             Quenby::Purchases::IAPManager* manager);
    ~OfferPurchaseFlowService() override;
    OfferPurchaseFlowService(const OfferPurchaseFlowService&) = delete;
    OfferPurchaseFlowService& operator=(const OfferPurchaseFlowService&) = delete;

    void Initialize() override;
    void Dispose() override;

    // Starts the purchase of the model's product; false while another offer purchase is pending,
    // for an unknown offer id (logged) or when the facade refuses. The click is reported only when
    // the facade knows the product.
    bool TryStartPurchase(const OfferUIModel& model);
    [[nodiscard]] bool HasPendingPurchase() const { return _pendingPurchase.has_value(); }

private:
    void OnPurchaseCompleted(const Quenby::Purchases::PaymentData& payment, const std::string& placement);
    void OnPurchaseEnded(const std::string& productId);
    void ClearPendingPurchase();
    platform::Task<void> DropAfterTimeLimit(double seconds, platform::CancellationToken token);
    static void LogProductNotFound(const char* method, const std::string& productId);

    Quenby::Purchases::IPurchasesFacade& _purchases;
    OfferDefinitionsCollection& _definitions;
    Dravik::Analytics::InAppPurchasesAnalytic& _paymentAnalytics;
    OfferSystemAnalytics& _analytics;
    OfferSystemConfig& _config;
    Quenby::Purchases::IAPManager* _manager;
    std::optional<PendingPurchaseContext> _pendingPurchase;
    platform::CancellationTokenSource _timeLimit;
    platform::Task<void> _timeLimitTask;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::OfferSystem
