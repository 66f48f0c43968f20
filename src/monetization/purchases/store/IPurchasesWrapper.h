// What the purchases facade asks of a store backend: connect and fetch products, fetch the
// player's purchases, buy, confirm a delivered order, restore, and look products up. Answers come
// later through the events, on the main thread, one per request.
#pragma once

#include <string>
#include <string_view>

#include "monetization/purchases/PurchaseRecords.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"

namespace Quenby::Purchases::Wrappers {

class IPurchasesWrapper {
public:
    virtual ~IPurchasesWrapper() = default;

    // The connection and products stage ended.
    platform::Event<bool> Initialized;
    // The stage that fetches the player's existing purchases ended.
    platform::Event<bool> PurchasesInitialized;
    // One paid cart item whose receipt was checked; the order stays unconfirmed until
    // ConfirmPurchase with its transaction id.
    platform::Event<const PaymentData&> PurchaseCompleted;
    platform::Event<const PaymentFailureData&> PurchaseFailed;
    platform::Event<bool> RestoreFinished;
    // The store holds the order until someone approves it; it completes later (or never).
    platform::Event<const std::string&> PurchaseDeferred;

    [[nodiscard]] virtual std::string StoreName() const = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    [[nodiscard]] virtual bool IsInitializedSuccess() const = 0;
    [[nodiscard]] virtual bool IsPurchasesInitialized() const = 0;
    [[nodiscard]] virtual bool IsPurchasesInitializedSuccess() const = 0;
    // The product from the store once it delivered products, else from the catalogue; false when
    // neither knows it.
    virtual bool TryGetProduct(std::string_view productId, ProductData& product) const = 0;
    [[nodiscard]] virtual bool IsAvailableToPurchase(std::string_view productId) const = 0;
    // Starts a purchase; false when it could not start (PurchaseFailed has then been raised).
    virtual bool TryPurchase(std::string_view productId) = 0;
    // Tells the store the order of that transaction was granted; later deliveries of it stop.
    // An unknown or already confirmed transaction does nothing.
    virtual void ConfirmPurchase(std::string_view transactionId) = 0;
    [[nodiscard]] virtual bool IsNonConsumablePurchased(std::string_view productId) const = 0;
    // Starts a restore; false (after RestoreFinished(false)) when the store cannot restore.
    virtual bool TryRestorePurchases() = 0;
};

class IMainPurchasesWrapper : public IPurchasesWrapper {
public:
    virtual platform::Task<bool> InitializeAsync(platform::CancellationToken token = {}) = 0;
    virtual platform::Task<bool> InitializePurchasesAsync(platform::CancellationToken token = {}) = 0;
    virtual bool TryGetProductPayouts(std::string_view productId, ProductPayoutsData& payouts) const = 0;
};

class ICustomPurchasesWrapper : public IPurchasesWrapper {
public:
    [[nodiscard]] virtual bool IsEnabled() const = 0;
    virtual void Initialize() = 0;
};

}  // namespace Quenby::Purchases::Wrappers
