// Counts the player's completed payments ("IAP.purchases_count"): each fresh one adds 1, a restore only
// makes a count of 0 into 1. It remembers the payment of this run that made the count 1, so the
// first-purchase flag reads the same whichever handler of a payment runs first, and a second restored
// payment is not taken for the first. One per app (eager); main thread only.
#pragma once

#include <optional>
#include <string_view>

#include "monetization/purchases/PurchaseRecords.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace Quenby::Purchases {
class IAPManager;
}

namespace Quenby::Purchases::Analytics {

class PurchasesPayerStateHandler final : public platform::di::IInitializable,
                                         public platform::di::IDisposable {
public:
    static constexpr std::string_view SaveKey = "IAP.purchases_count";

    using Inject = platform::di::Inject<IAPManager&, platform::ISettingsStore&>;
    PurchasesPayerStateHandler(IAPManager& purchases, platform::ISettingsStore& store);
    PurchasesPayerStateHandler(const PurchasesPayerStateHandler&) = delete;
    PurchasesPayerStateHandler& operator=(const PurchasesPayerStateHandler&) = delete;

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

    [[nodiscard]] int PurchasesCount() const { return _purchasesCount; }
    [[nodiscard]] bool IsPayer() const { return _purchasesCount > 0; }
    // The last completed payment of this run; empty before one.
    [[nodiscard]] const std::optional<PaymentData>& LastPaymentData() const { return _lastPaymentData; }
    // The payment of this run that took the count from 0 to 1; empty when none did.
    [[nodiscard]] const std::optional<PaymentData>& FirstPaymentData() const { return _firstPaymentData; }

private:
    void OnPurchaseCompleted(const PaymentData& payment);

    IAPManager& _purchases;
    platform::ISettingsStore& _store;
    int _purchasesCount = 0;
    std::optional<PaymentData> _lastPaymentData;
    std::optional<PaymentData> _firstPaymentData;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace Quenby::Purchases::Analytics
