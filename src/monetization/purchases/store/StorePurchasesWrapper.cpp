/*
 * Drives the billing SDK through two stages and turns its events into the game's purchase events.
 * Initialization subscribes, connects and fetches products; the purchases stage needs those
 * subscriptions and returns false without them. SDK handlers fill optional flags that the waiting
 * coroutines watch, while separate result fields hold what IsInitialized and its siblings report.
 * Pending orders become payments only after their receipt is verified, and they stay open until
 * ConfirmPurchase is called. After Dispose, buying, confirming, restoring and ownership checks are
 * refused because _servicesCreated is false.
 */
#include "monetization/purchases/store/StorePurchasesWrapper.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "monetization/purchases/store/ReceiptVerifier.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Log.h"

namespace Quenby::Purchases::Wrappers {
namespace {

constexpr std::string_view ClassName = "StorePurchasesWrapper";

void Info(std::string_view method, std::string_view text) {
    platform::Log::Info(ClassName, method, text);
}
void Warning(std::string_view method, std::string_view text) {
    platform::Log::Warning(ClassName, method, text);
}
void Error(std::string_view method, std::string_view text) {
    platform::Log::Error(ClassName, method, text);
}

// The store's own name for value 2, which the game reads as ProductUnavailable.
std::string StoreReasonName(EPurchaseFailureReason reason) {
    return reason == EPurchaseFailureReason::PurchasingUnavailable ? std::string("PurchasingUnavailable")
                                                                   : FailureReasonName(reason);
}

}  // namespace

StorePurchasesWrapper::StorePurchasesWrapper(IStoreProductsCatalog& catalog, platform::BillingSdk& billing,
                                             platform::ISettingsStore& settings)
    : _catalog(catalog),
      _billing(billing),
      _settings(settings),
      _initialization([this] { return RunInitialization(_initializationToken); }),
      _purchasesInitialization([this] { return RunPurchasesInitialization(_purchasesToken); }) {}

// The flag is cleared before anything else, so a restore callback arriving from here on sees a
// dead wrapper and leaves it alone.
StorePurchasesWrapper::~StorePurchasesWrapper() {
    *_alive = false;
    Dispose();
}

void StorePurchasesWrapper::Dispose() {
    // The handlers capture this, so they must be dropped before the wrapper goes away.
    _subscriptions.Clear();
    _servicesCreated = false;
}

// Names do not map one to one: the SDK's PurchasingUnavailable becomes StoreNotConnected, not the
// game's value of the same name. Reasons without a case of their own end up as Unknown.
EPurchaseFailureReason StorePurchasesWrapper::ConvertReason(platform::BillingFailureReason reason) {
    using Billing = platform::BillingFailureReason;
    switch (reason) {
        case Billing::PurchasingUnavailable:
            return EPurchaseFailureReason::StoreNotConnected;
        case Billing::ExistingPurchasePending:
            return EPurchaseFailureReason::ExistingPurchasePending;
        case Billing::ProductUnavailable:
            return EPurchaseFailureReason::ProductUnavailable;
        case Billing::SignatureInvalid:
            return EPurchaseFailureReason::SignatureInvalid;
        case Billing::UserCancelled:
            return EPurchaseFailureReason::UserCancelled;
        case Billing::PaymentDeclined:
            return EPurchaseFailureReason::PaymentDeclined;
        case Billing::DuplicateTransaction:
            return EPurchaseFailureReason::DuplicateTransaction;
        default:
            return EPurchaseFailureReason::Unknown;
    }
}

platform::Task<bool> StorePurchasesWrapper::InitializeAsync(platform::CancellationToken token) {
    // The token is stored before Get because the task's lambda reads it from the member. The run
    // takes its own copy, so a token passed by a later call does not reach a run already under
    // way.
    _initializationToken = std::move(token);
    return _initialization.Get();
}

platform::Task<bool> StorePurchasesWrapper::InitializePurchasesAsync(platform::CancellationToken token) {
    _purchasesToken = std::move(token);
    return _purchasesInitialization.Get();
}

platform::Task<bool> StorePurchasesWrapper::RunInitialization(platform::CancellationToken token) {
    try {
        // Subscribing comes before Connect, so that an answer raised during the call is not
        // missed.
        Subscribe();
        _billing.Connect();
        // The flag is an optional so that no answer yet differs from a failed one; the wait ends
        // on either true or false.
        co_await platform::WaitUntil([this] { return _connectReady.has_value(); }, token);
        if (*_connectReady) {
            _billing.FetchProducts(_catalog.ProductCatalog());
            co_await platform::WaitUntil([this] { return _productsReady.has_value(); }, token);
        }
        // When the connection failed, products were never requested and _productsReady may still
        // be empty, which counts as false here.
        const bool success = _connectReady.value_or(false) && _productsReady.value_or(false);
        // Success needs no marking, since OnProductsFetched has done it. On failure the handler
        // may have marked both stages already; the repeated calls then change nothing and raise no
        // second event.
        if (!success) {
            MarkInitialized(false);
            MarkPurchasesInitialized(false);
        }
        co_return success;
    } catch (const platform::OperationCanceledError&) {
        // A cancelled run says nothing about the store, so it passes through without recording a
        // result or raising an event.
        throw;
    } catch (...) {
        // For other errors both stages are reported as failed before the exception goes on, so
        // listeners to the events get an answer as well as the awaiting caller.
        MarkInitialized(false);
        MarkPurchasesInitialized(false);
        throw;
    }
}

platform::Task<bool> StorePurchasesWrapper::RunPurchasesInitialization(platform::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // Without subscriptions the fetch's answer could not be received and the wait below would not
    // end, so the stage gives up at once.
    if (!_servicesCreated) {
        co_return false;
    }
    _billing.FetchPurchases();
    co_await platform::WaitUntil([this] { return _purchasesReady.has_value(); }, token);
    co_return *_purchasesReady;
}

void StorePurchasesWrapper::Subscribe() {
    // Keeps a repeated call from adding each handler twice, which would deliver every order twice.
    if (_servicesCreated) {
        return;
    }
    _servicesCreated = true;
    _subscriptions.Add(_billing.Connected, [this] {
        Info("OnStoreConnected", "connected");
        if (!_connectReady) {
            _connectReady = true;
        }
    });
    _subscriptions.Add(_billing.Disconnected,
                       [this](const std::string& message) { OnDisconnected(message); });
    _subscriptions.Add(
        _billing.ProductsFetched,
        [this](const std::vector<platform::BillingProduct>& products) { OnProductsFetched(products); });
    _subscriptions.Add(
        _billing.ProductsFetchFailed,
        [this](const platform::BillingProductsFetchFailure& failure) { OnProductsFetchFailed(failure); });
    _subscriptions.Add(_billing.PurchasesFetched,
                       [this](const platform::BillingFetchedOrders& orders) { OnPurchasesFetched(orders); });
    _subscriptions.Add(_billing.PurchasesFetchFailed,
                       [this](const std::string& reason, const std::string& message) {
                           OnPurchasesFetchFailed(reason, message);
                       });
    _subscriptions.Add(_billing.PurchasePending,
                       [this](const platform::BillingOrder& order) { OnPurchasePending(order); });
    _subscriptions.Add(_billing.PurchaseConfirmed,
                       [this](const platform::BillingOrder& order) { OnPurchaseConfirmed(order); });
    _subscriptions.Add(_billing.PurchaseFailed,
                       [this](const platform::BillingFailedOrder& failed) { OnPurchaseFailed(failed); });
    _subscriptions.Add(_billing.PurchaseDeferred,
                       [this](const platform::BillingOrder& order) { OnPurchaseDeferred(order); });
}

// Records the result of the products stage and announces changes only. An empty result equals
// neither value, so the first call passes; a false followed by true raises Initialized twice,
// while true followed by true raises it once.
void StorePurchasesWrapper::MarkInitialized(bool success) {
    if (_initializationResult == success) {
        return;
    }
    Info("MarkInitialized", fmt::format("success='{}'", success));
    // The result is stored before the event so that a listener asking IsInitializedSuccess sees
    // the new value. The flag the coroutine waits for is filled last, after the listeners have
    // run.
    _initializationResult = success;
    Initialized.Invoke(success);
    if (!_productsReady) {
        _productsReady = success;
    }
}

// Works as MarkInitialized does, for the purchases stage. _purchasesReady keeps its first value
// even when _purchasesResult changes later, so the two can differ.
void StorePurchasesWrapper::MarkPurchasesInitialized(bool success) {
    if (_purchasesResult == success) {
        return;
    }
    Info("MarkPurchasesInitialized", fmt::format("success='{}'", success));
    _purchasesResult = success;
    PurchasesInitialized.Invoke(success);
    if (!_purchasesReady) {
        _purchasesReady = success;
    }
}

void StorePurchasesWrapper::OnDisconnected(const std::string& message) {
    Error("OnStoreDisconnected", "reason='" + message + "'");
    // Only unanswered flags are filled, which releases a stage that would otherwise wait for an
    // answer. If the connection drops after connecting but before the products arrive,
    // _connectReady stays true, _productsReady becomes false, and initialization ends as failed.
    for (std::optional<bool>* ready : {&_connectReady, &_productsReady, &_purchasesReady}) {
        if (!*ready) {
            *ready = false;
        }
    }
}

void StorePurchasesWrapper::OnProductsFetched(const std::vector<platform::BillingProduct>& products) {
    Info("OnProductsFetched", fmt::format("Products count='{}'", products.size()));
    MarkInitialized(true);
}

void StorePurchasesWrapper::OnProductsFetchFailed(const platform::BillingProductsFetchFailure& failure) {
    std::string ids;
    for (const platform::BillingProductDefinition& definition : failure.failedProducts) {
        // Joins the ids with a separator between them only: a and b give "a, b".
        ids += ids.empty() ? definition.id : ", " + definition.id;
    }
    const std::string text = fmt::format("reason='{}' products='{}'", failure.reason, ids);
    // A failed fetch after an earlier success does not withdraw it; the products already delivered
    // stay in use and the failure is only logged.
    if (IsInitializedSuccess()) {
        Warning("OnProductsFetchFailed", text);
        return;
    }
    Error("OnProductsFetchFailed", text);
    // The purchases stage follows the products stage, so it is reported as failed too and its
    // listeners are not left waiting.
    MarkInitialized(false);
    MarkPurchasesInitialized(false);
}

void StorePurchasesWrapper::OnPurchasesFetched(const platform::BillingFetchedOrders& orders) {
    Info("OnPurchasesFetched", fmt::format("PendingOrders count='{}'", orders.pending.size()));
    Info("OnPurchasesFetched", fmt::format("ConfirmedOrders count='{}'", orders.confirmed.size()));
    Info("OnPurchasesFetched", fmt::format("DeferredOrders count='{}'", orders.deferred.size()));
    // Orders are granted only when the store hands them over as pending, never from this list.
    MarkPurchasesInitialized(true);
}

void StorePurchasesWrapper::OnPurchasesFetchFailed(const std::string& reason, const std::string& message) {
    Error("OnPurchasesFetchFailed", fmt::format("reason='{}' message='{}'", reason, message));
    MarkPurchasesInitialized(false);
}

void StorePurchasesWrapper::OnPurchasePending(const platform::BillingOrder& order) {
    const platform::BillingOrderInfo& info = order.info;
    Info("OnPurchasePending", fmt::format("transactionId='{}'", info.transactionId));
    // The key is read again for each order, so a changed setting applies from the next one. An
    // empty key makes the check fail, and the order is refused.
    const std::string key = _settings.GetString(platform::BillingSdk::ReceiptKeyKey);
    if (!ReceiptVerifier::IsValid(key, info.receipt, info.signature)) {
        // Nothing is granted and the order stays unconfirmed: a genuine one comes back.
        Error("OnPurchasePending",
              fmt::format("receipt signature invalid, transactionId='{}'", info.transactionId));
        // Failures are reported per cart item, like payments, so each requested product gets its
        // own answer.
        for (const platform::BillingCartItem& item : order.cart) {
            ReportFailure(item.productId, item.quantity, EPurchaseFailureReason::SignatureInvalid);
        }
        return;
    }
    // An order with two cart items raises two payments with the same transaction id and receipt.
    // The id therefore names the order, not a single payment, and confirming it covers both items.
    for (const platform::BillingCartItem& item : order.cart) {
        PaymentData payment;
        payment.ProductId = item.productId;
        payment.Quantity = item.quantity;
        payment.TransactionId = info.transactionId;
        payment.Receipt = info.receipt;
        payment.SignedTransaction = info.appleSignedTransaction;
        payment.Source = StoreName();
        payment.CustomStore = false;
        PurchaseCompleted.Invoke(payment);
    }
}

void StorePurchasesWrapper::ConfirmPurchase(std::string_view transactionId) {
    // Before initialization has subscribed, or after Dispose, the request is dropped without an
    // event.
    if (!_servicesCreated) {
        return;
    }
    _billing.ConfirmPurchase(transactionId);
}

// Only logs: the content was granted before the confirmation was requested, so nothing is left to
// do here.
void StorePurchasesWrapper::OnPurchaseConfirmed(const platform::BillingOrder& order) {
    Info("OnPurchaseConfirmed", fmt::format("transactionId='{}'", order.info.transactionId));
}

void StorePurchasesWrapper::OnPurchaseFailed(const platform::BillingFailedOrder& failed) {
    Error("OnPurchaseFailed",
          fmt::format("transactionId='{}' details='{}' reason='{}'", failed.order.info.transactionId,
                      failed.details, static_cast<int>(failed.reason)));
    // The order's single reason is converted for each cart item; an order with an empty cart
    // leaves only the log entry above.
    for (const platform::BillingCartItem& item : failed.order.cart) {
        ReportFailure(item.productId, item.quantity, ConvertReason(failed.reason));
    }
}

void StorePurchasesWrapper::OnPurchaseDeferred(const platform::BillingOrder& order) {
    Warning("OnPurchaseDeferred", fmt::format("transactionId='{}'", order.info.transactionId));
    // Listeners get just the product id. No payment is raised here, so nothing may be granted
    // until the order arrives as pending.
    for (const platform::BillingCartItem& item : order.cart) {
        PurchaseDeferred.Invoke(item.productId);
    }
}

void StorePurchasesWrapper::ReportFailure(std::string_view productId, int quantity,
                                          EPurchaseFailureReason reason) {
    Warning("ReportFailure", fmt::format("productId='{}'\r\n\tquantity'{}'\r\n\treason='{}'", productId,
                                         quantity, StoreReasonName(reason)));
    PurchaseFailed.Invoke({std::string(productId), quantity, reason});
}

std::string StorePurchasesWrapper::StoreName() const {
    return _billing.StoreName();
}

// Searches the products the SDK currently holds and returns a pointer to the entry, not a copy;
// callers use it at once and do not store it.
const platform::BillingProduct* StorePurchasesWrapper::FindStoreProduct(std::string_view productId,
                                                                        bool logMissing) const {
    for (const platform::BillingProduct& product : _billing.Products()) {
        if (product.definition.id == productId) {
            return &product;
        }
    }
    if (logMissing) {
        Error("FindStoreProduct", "Product not found for productId='" + std::string(productId) + "'");
    }
    return nullptr;
}

const platform::BillingCatalogItem* StorePurchasesWrapper::FindCatalogItem(std::string_view productId) const {
    for (const platform::BillingCatalogItem& item : _catalog.ProductCatalog().products) {
        if (item.id == productId) {
            return &item;
        }
    }
    Error("FindCatalogItem", "ProductCatalogItem not found for productId='" + std::string(productId) + "'");
    return nullptr;
}

// Asks the store first, but only after a successful products stage. A product the store does not
// list still falls back to the catalogue, so a true result does not prove it can be bought. When
// both miss, product is left unchanged.
bool StorePurchasesWrapper::TryGetProduct(std::string_view productId, ProductData& product) const {
    if (IsInitializedSuccess()) {
        if (const platform::BillingProduct* found = FindStoreProduct(productId, true)) {
            product = _catalog.ToProductData(*found);
            return true;
        }
    }
    if (const platform::BillingCatalogItem* item = FindCatalogItem(productId)) {
        // Catalogue items are converted with a fixed USD currency code, so the currency may differ
        // from the one the store later reports.
        product = _catalog.ToProductData(*item, "USD");
        return true;
    }
    return false;
}

bool StorePurchasesWrapper::TryGetProductPayouts(std::string_view productId,
                                                 ProductPayoutsData& payouts) const {
    // Uses the same order as TryGetProduct, so product and payouts come from the same source for a
    // given id.
    if (IsInitializedSuccess()) {
        if (const platform::BillingProduct* found = FindStoreProduct(productId, true)) {
            payouts = _catalog.ToProductPayoutsData(found->definition.payouts);
            return true;
        }
    }
    if (const platform::BillingCatalogItem* item = FindCatalogItem(productId)) {
        payouts = _catalog.ToProductPayoutsData(item->payouts);
        return true;
    }
    return false;
}

// There is no catalogue fallback here: a product known only to the catalogue cannot be sold, so it
// counts as unavailable.
bool StorePurchasesWrapper::IsAvailableToPurchase(std::string_view productId) const {
    const platform::BillingProduct* product = FindStoreProduct(productId, true);
    return product != nullptr && product->availableToPurchase;
}

bool StorePurchasesWrapper::TryPurchase(std::string_view productId) {
    if (_servicesCreated && FindStoreProduct(productId, true) != nullptr) {
        // True means only that the request was handed to the SDK; the outcome arrives later
        // through the purchase events.
        _billing.PurchaseProduct(productId);
        return true;
    }
    // Reached both when the wrapper is not subscribed and when the store does not list the
    // product; either way the caller sees StoreNotConnected with quantity 1.
    ReportFailure(productId, 1, EPurchaseFailureReason::StoreNotConnected);
    return false;
}

bool StorePurchasesWrapper::IsNonConsumablePurchased(std::string_view productId) const {
    ProductData product;
    // The product type is checked before ownership, so a consumable gives false even if a
    // confirmed order contains it.
    return TryGetProduct(productId, product) && product.ProductType == EProductType::NonConsumable &&
           IsOwned(productId);
}

bool StorePurchasesWrapper::IsOwned(std::string_view productId) const {
    if (!_servicesCreated) {
        return false;
    }
    for (const platform::BillingOrder& order : _billing.Purchases()) {
        // Pending and deferred orders do not count as owned, nor does a confirmed one without a
        // receipt. A product bought but not yet confirmed therefore still gives false.
        if (order.state != platform::BillingOrderState::Confirmed || order.info.receipt.empty()) {
            continue;
        }
        if (std::any_of(order.cart.begin(), order.cart.end(),
                        [&](const platform::BillingCartItem& item) { return item.productId == productId; })) {
            return true;
        }
    }
    return false;
}

bool StorePurchasesWrapper::TryRestorePurchases() {
    if (!_servicesCreated) {
        Error("TryRestorePurchases", "StoreNotConnected");
        // The event is raised before the return, so a caller must be listening before it calls
        // this.
        RestoreFinished.Invoke(false);
        return false;
    }
    // The callback holds only a weak reference to the flag, so a restore still running does not
    // keep it alive after the wrapper is destroyed.
    _billing.RestoreTransactions(
        [this, alive = std::weak_ptr<bool>(_alive)](bool success, const std::string& error) {
            const std::shared_ptr<bool> living = alive.lock();
            // The lock fails once the wrapper is gone, and the flag's value covers the time while
            // its destructor runs. Either way the members must not be touched.
            if (!living || !*living) {
                return;
            }
            if (success) {
                Info("TryRestorePurchases", "Restore completed successfully");
            } else {
                Error("TryRestorePurchases", error);
            }
            RestoreFinished.Invoke(success);
        });
    return true;
}

}  // namespace Quenby::Purchases::Wrappers
