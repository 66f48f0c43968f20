// Reports every completed payment of a catalog product: the in-app revenue (mask 45) and
// "payment_succeed" (mask 44) with the revenue record and "is_first" / "inapp_source", then flushes the
// buffered back ends (mask 36). Receipts and signed transactions are never passed on. One per app
// (eager); main thread only.
#pragma once

#include "monetization/purchases/PurchaseRecords.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::Analytics {
class Analytic;
}

namespace Quenby::Purchases {
class IAPManager;
}

namespace Quenby::Purchases::Analytics {

class PurchasesPayerStateHandler;

class PurchasesAnalyticsHandler final : public platform::di::IInitializable,
                                        public platform::di::IDisposable {
public:
    using Inject =
        platform::di::Inject<IAPManager&, PurchasesPayerStateHandler&, Dravik::Analytics::Analytic&>;
    PurchasesAnalyticsHandler(IAPManager& purchases, PurchasesPayerStateHandler& payer,
                              Dravik::Analytics::Analytic& analytic)
        : _purchases(purchases), _payer(payer), _analytic(analytic) {}
    PurchasesAnalyticsHandler(const PurchasesAnalyticsHandler&) = delete;
    PurchasesAnalyticsHandler& operator=(const PurchasesAnalyticsHandler&) = delete;

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnPurchaseCompleted(const PaymentData& payment, const std::string& placement);
    [[nodiscard]] bool IsFirstPurchase(const PaymentData& payment) const;

    IAPManager& _purchases;
    PurchasesPayerStateHandler& _payer;
    Dravik::Analytics::Analytic& _analytic;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace Quenby::Purchases::Analytics
