// The main purchases wrapper over the billing SDK: connects, fetches the catalogue's products and
// the player's purchases, buys, checks every delivered order's signed receipt, turns a checked
// order into one completed payment per cart item and confirms an order only when the facade says
// its content is granted, reports failed and deferred orders, restores, and answers product,
// payout and ownership lookups (from the catalogue until the store delivered products).
// An order whose receipt does not match its signature fails with SignatureInvalid and stays
// unconfirmed. Main thread.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "monetization/purchases/store/IPurchasesWrapper.h"
#include "monetization/purchases/store/IStoreProductsCatalog.h"
#include "platform/async/SharedLazyTask.h"
#include "platform/di/Inject.h"
#include "platform/di/Hooks.h"
#include "platform/sdk/BillingSdk.h"
#include "platform/store/ISettingsStore.h"

namespace Quenby::Purchases::Wrappers {

class StorePurchasesWrapper final : public IMainPurchasesWrapper, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<IMainPurchasesWrapper>;
    using Inject = platform::di::Inject<IStoreProductsCatalog&, platform::BillingSdk&, platform::ISettingsStore&>;
    StorePurchasesWrapper(IStoreProductsCatalog& catalog, platform::BillingSdk& billing,
                          platform::ISettingsStore& settings);
    ~StorePurchasesWrapper() override;
    StorePurchasesWrapper(const StorePurchasesWrapper&) = delete;
    StorePurchasesWrapper& operator=(const StorePurchasesWrapper&) = delete;

    void Dispose() override;

    // Connects and fetches the catalogue's products; false when the store disconnects or the
    // products cannot be fetched. Shared: later calls return the same run.
    platform::Task<bool> InitializeAsync(platform::CancellationToken token = {}) override;
    // Fetches the player's purchases (pending orders then arrive as payments). Shared.
    platform::Task<bool> InitializePurchasesAsync(platform::CancellationToken token = {}) override;

    [[nodiscard]] std::string StoreName() const override;
    [[nodiscard]] bool IsInitialized() const override { return _initializationResult.has_value(); }
    [[nodiscard]] bool IsInitializedSuccess() const override { return _initializationResult.value_or(false); }
    [[nodiscard]] bool IsPurchasesInitialized() const override { return _purchasesResult.has_value(); }
    [[nodiscard]] bool IsPurchasesInitializedSuccess() const override { return _purchasesResult.value_or(false); }
    bool TryGetProduct(std::string_view productId, ProductData& product) const override;
    bool TryGetProductPayouts(std::string_view productId, ProductPayoutsData& payouts) const override;
    [[nodiscard]] bool IsAvailableToPurchase(std::string_view productId) const override;
    bool TryPurchase(std::string_view productId) override;
    void ConfirmPurchase(std::string_view transactionId) override;
    [[nodiscard]] bool IsNonConsumablePurchased(std::string_view productId) const override;
    bool TryRestorePurchases() override;

    // The billing SDK's failure reason as the game sees it.
    [[nodiscard]] static EPurchaseFailureReason ConvertReason(platform::BillingFailureReason reason);

private:
    platform::Task<bool> RunInitialization(platform::CancellationToken token);
    platform::Task<bool> RunPurchasesInitialization(platform::CancellationToken token);
    void Subscribe();
    void MarkInitialized(bool success);
    void MarkPurchasesInitialized(bool success);
    void OnDisconnected(const std::string& message);
    void OnProductsFetched(const std::vector<platform::BillingProduct>& products);
    void OnProductsFetchFailed(const platform::BillingProductsFetchFailure& failure);
    void OnPurchasesFetched(const platform::BillingFetchedOrders& orders);
    void OnPurchasesFetchFailed(const std::string& reason, const std::string& message);
    void OnPurchasePending(const platform::BillingOrder& order);
    void OnPurchaseConfirmed(const platform::BillingOrder& order);
    void OnPurchaseFailed(const platform::BillingFailedOrder& failed);
    void OnPurchaseDeferred(const platform::BillingOrder& order);
    void ReportFailure(std::string_view productId, int quantity, EPurchaseFailureReason reason);
    [[nodiscard]] const platform::BillingProduct* FindStoreProduct(std::string_view productId, bool logMissing) const;
    [[nodiscard]] const platform::BillingCatalogItem* FindCatalogItem(std::string_view productId) const;
    [[nodiscard]] bool IsOwned(std::string_view productId) const;

    IStoreProductsCatalog& _catalog;
    platform::BillingSdk& _billing;
    platform::ISettingsStore& _settings;
    platform::CancellationToken _initializationToken;
    platform::CancellationToken _purchasesToken;
    platform::SharedLazyTask<bool> _initialization;
    platform::SharedLazyTask<bool> _purchasesInitialization;
    platform::SubscriptionBag _subscriptions;
    // Set once each, the first value kept; the stages wait for them.
    std::optional<bool> _connectReady;
    std::optional<bool> _productsReady;
    std::optional<bool> _purchasesReady;
    std::optional<bool> _initializationResult;
    std::optional<bool> _purchasesResult;
    // The billing SDK answers a restore later; its callback checks this before touching the wrapper.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _servicesCreated = false;
};

}  // namespace Quenby::Purchases::Wrappers
