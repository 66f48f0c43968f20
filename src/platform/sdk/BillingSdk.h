// Stand-in for the store's billing SDK: an online-services core, a store connection, products
// fetched for the app's catalogue (localized titles, prices and currency codes), purchases answered
// later, confirmation of pending orders, restore, and the list of the player's orders.
//
// Every answer arrives on the frame loop (Update) after its delay of real time, never inside the
// call that caused it; one answer per request. A purchase shows the "confirm purchase" overlay
// (template "ui/sdk/confirm_purchase", canvas ConfirmPurchaseCanvas) with three buttons:
// ConfirmPurchaseCanvas/ConfirmPurchase/panel/confirm, .../panel/cancel and .../panel/decline. With no
// UI the purchase answers after headlessAnswerSeconds as headlessAnswer says; AnswerPurchase answers
// it from code either way. A confirmed payment becomes a pending order (cart, transaction id, receipt
// and its signature) that stays pending until ConfirmPurchase; a deferred one waits until
// ApproveDeferred. Orders are kept in "<data folder>/billing_orders.json" (written at every change,
// receipts rebuilt from the order on load, so no receipt text is stored), and a pending order
// returns through PurchasePending at the next start's FetchPurchases. Receipts are signed with
// HMAC-SHA256 under the key in the settings store's "billing.receipt_key" (created on first use).
// See SdkStandIn.h for the JSON-lines file ("billing.jsonl"): receipts and signatures are written as
// "redacted". Main thread only; lives in the app container and goes before its loop, UI and scene.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Ref.h"
#include "platform/sdk/SdkStandIn.h"

namespace platform {

class GameObject;
class ISettingsStore;
class Scene;
class UiSystem;

// One piece of content a product delivers; type 0 other, 1 currency, 2 item, 3 resource.
struct BillingPayoutDefinition {
    int type = 0;
    std::string subtype;
    double quantity = 0.0;
    std::string data;
};

// One product of the app's catalogue; type 0 consumable, 1 non-consumable, 2 subscription.
struct BillingCatalogItem {
    std::string id;
    int type = 0;
    std::string title;
    std::string description;
    int applePriceTier = 0;
    double googlePrice = 0.0;
    std::vector<std::pair<std::string, std::string>> storeIds;  // store name, id in that store
    std::vector<BillingPayoutDefinition> payouts;
};

struct BillingCatalog {
    std::vector<BillingCatalogItem> products;
};

struct BillingProductDefinition {
    std::string id;
    int type = 0;
    std::vector<BillingPayoutDefinition> payouts;
};

struct BillingProductMetadata {
    std::string localizedTitle;
    std::string localizedDescription;
    double localizedPrice = 0.0;
    std::string isoCurrencyCode;
    std::string localizedPriceText;
};

struct BillingProduct {
    BillingProductDefinition definition;
    BillingProductMetadata metadata;
    bool availableToPurchase = true;
};

struct BillingCartItem {
    std::string productId;
    int quantity = 1;
};

struct BillingOrderInfo {
    std::string transactionId;
    std::string receipt;
    std::string signature;  // base64 HMAC-SHA256 of the receipt
    std::string appleSignedTransaction;  // empty: this store gives none
};

enum class BillingOrderState { Pending = 0, Confirmed = 1, Deferred = 2 };

struct BillingOrder {
    std::vector<BillingCartItem> cart;
    BillingOrderInfo info;
    BillingOrderState state = BillingOrderState::Pending;
};

enum class BillingFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    StoreNotConnected,
    PurchaseMissing,
    Unknown
};

struct BillingFailedOrder {
    BillingOrder order;
    BillingFailureReason reason = BillingFailureReason::Unknown;
    std::string details;
};

struct BillingFetchedOrders {
    std::vector<BillingOrder> pending;
    std::vector<BillingOrder> confirmed;
    std::vector<BillingOrder> deferred;
};

struct BillingProductsFetchFailure {
    std::string reason;
    std::vector<BillingProductDefinition> failedProducts;
};

class BillingSdk final : public SdkStandIn {
public:
    // How a purchase on screen is answered without a UI (or by AnswerPurchase).
    enum class Answer { Confirm = 0, Cancel = 1, Decline = 2, Defer = 3, Never = 4 };

    struct Options {
        SdkStandInOptions standIn;
        std::string storeName = "BrevokStore";
        std::string titleSuffix = " (Brevok)";  // store titles carry the app's name
        double answerDelaySeconds = 0.2;        // connect, fetches, confirm, restore
        double headlessAnswerSeconds = 1.0;
        Answer headlessAnswer = Answer::Confirm;
        // With a UI: above 0, the overlay answers as headlessAnswer says after this long untapped.
        double overlayAnswerSeconds = 0.0;
        bool failOnlineServices = false;
        bool failConnect = false;
        bool failProductsFetch = false;
    };

    static constexpr std::string_view FileName = "billing.jsonl";
    static constexpr std::string_view OrdersFileName = "billing_orders.json";
    static constexpr std::string_view VendorName = "billing";
    static constexpr std::string_view TemplateKey = "ui/sdk/confirm_purchase";
    static constexpr std::string_view CanvasName = "ConfirmPurchaseCanvas";
    static constexpr std::string_view EnvironmentName = "production";
    // Settings-store keys: the receipt signing key, and the ISO currency code of the store's prices
    // (default "USD").
    static constexpr std::string_view ReceiptKeyKey = "billing.receipt_key";
    static constexpr std::string_view CurrencyKey = "billing.currency";

    // ui and scene may be null: purchases then answer as options.headlessAnswer says.
    BillingSdk(FrameLoop& loop, ISettingsStore& settings, UiSystem* ui, Scene* scene, Options options);
    ~BillingSdk() override;

    // Online-services core: done(success, error text) on the frame loop.
    void InitializeOnlineServices(std::string_view environmentName, std::function<void(bool, std::string)> done);
    [[nodiscard]] bool AreOnlineServicesInitialized() const { return _onlineServices; }

    // Store service: Connected or Disconnected follows.
    void Connect();
    void Disconnect();
    [[nodiscard]] bool IsConnected() const { return _connected; }
    [[nodiscard]] const std::string& StoreName() const { return _options.storeName; }

    // Product service: the store sells every item of the app's catalogue, titled with the app's
    // name and priced at its price in the currency of the settings; ProductsFetched or
    // ProductsFetchFailed follows.
    void FetchProducts(const BillingCatalog& catalog);
    [[nodiscard]] const std::vector<BillingProduct>& Products() const { return _products; }

    // Purchase service. FetchPurchases: PurchasesFetched, then PurchasePending for every pending order.
    void FetchPurchases();
    // Shows the purchase of a fetched product; PurchasePending, PurchaseDeferred or PurchaseFailed
    // follows (failed at once, on the loop, when not connected or the product is unknown).
    void PurchaseProduct(std::string_view productId);
    // Confirms a pending order; PurchaseConfirmed follows. An order already confirmed, or unknown,
    // does nothing.
    void ConfirmPurchase(std::string_view transactionId);
    // Redelivers every pending order through PurchasePending, then done(success, error text).
    void RestoreTransactions(std::function<void(bool, std::string)> done);
    // Every order the store knows of, pending, confirmed and deferred.
    [[nodiscard]] const std::vector<BillingOrder>& Purchases() const { return _orders; }

    // Driving it from tests and developer tools.
    // Answers the purchase on screen; false when none shows.
    bool AnswerPurchase(Answer answer);
    [[nodiscard]] bool IsPurchaseShown() const { return _shown.active; }
    void SetHeadlessAnswer(Answer answer) { _options.headlessAnswer = answer; }
    // Approves a deferred order: it becomes pending and PurchasePending follows; false when no
    // deferred order has that id.
    bool ApproveDeferred(std::string_view transactionId);
    // The next pending order carries a receipt altered after it was signed.
    void TamperNextReceipt() { _tamperNext = true; }
    // The next purchase fails with this reason instead of showing.
    void FailNextPurchase(BillingFailureReason reason);
    // Simulates a lost connection: Disconnected follows.
    void DropConnection(std::string_view message);
    [[nodiscard]] const Options& GetOptions() const { return _options; }

    // The receipt's signature under the key (base64 of HMAC-SHA256); empty when signing fails.
    [[nodiscard]] static std::string Sign(std::string_view key, std::string_view receipt);

    Event<> Connected;
    Event<const std::string&> Disconnected;
    Event<const std::vector<BillingProduct>&> ProductsFetched;
    Event<const BillingProductsFetchFailure&> ProductsFetchFailed;
    Event<const BillingFetchedOrders&> PurchasesFetched;
    Event<const std::string&, const std::string&> PurchasesFetchFailed;  // reason, message
    Event<const BillingOrder&> PurchasePending;
    Event<const BillingOrder&> PurchaseConfirmed;
    Event<const BillingFailedOrder&> PurchaseFailed;
    Event<const BillingOrder&> PurchaseDeferred;

private:
    struct ShownPurchase {
        bool active = false;
        std::string productId;
        double answerAt = 0.0;
    };

    void After(double delaySeconds, std::function<void()> run);
    void Poll();
    void Answered(Answer answer);
    BillingOrder& AddOrder(std::string_view productId, BillingOrderState state);
    void FinishReceipt(BillingOrder& order);
    void LoadOrders();
    void SaveOrders() const;
    [[nodiscard]] std::string ReceiptKey();
    void Journal(std::string_view type, std::string_view productId, std::string_view transactionId);
    void OnStarted() override;
    void OpenOverlay();
    void CloseOverlay();

    ISettingsStore& _settings;
    UiSystem* _ui = nullptr;
    Scene* _scene = nullptr;
    Options _options;
    std::vector<BillingProduct> _products;
    std::vector<BillingOrder> _orders;
    ShownPurchase _shown;
    std::vector<std::array<std::string, 3>> _early;
    std::vector<std::string> _tampered;  // transaction ids whose receipt was altered after signing
    Ref<GameObject> _overlay;
    LoopCallbackId _poll = 0;
    std::uint64_t _nextOrder = 1;
    BillingFailureReason _failNextReason = BillingFailureReason::Unknown;
    bool _failNext = false;
    bool _tamperNext = false;
    bool _onlineServices = false;
    bool _connected = false;
};

}  // namespace platform
