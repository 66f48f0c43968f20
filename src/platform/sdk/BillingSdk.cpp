/*
 * Plays the store's side of billing: requests are journalled, then answered later by closures
 * queued through After and run from Poll. Connection state and the fetched product list decide
 * whether a purchase may show; one shown purchase at a time ends in Answered, which either adds an
 * order or raises PurchaseFailed. Orders move from Deferred to Pending to Confirmed, and each
 * change is saved before its event is raised. Callers are expected to Connect, then FetchProducts,
 * before PurchaseProduct can succeed.
 */
#include "platform/sdk/BillingSdk.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <system_error>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/store/Base64.h"
#include "platform/store/ISettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/View.h"

namespace platform {
namespace {

// Above the test ad: the store's sheet covers everything.
constexpr int OverlaySortOrder = 1200;
constexpr std::string_view ClassName = "BillingSdk";

// Gives two lowercase hex digits per random byte, so 6 bytes make 12 characters. Each call of the
// device supplies one byte; the mask drops its higher bits.
std::string RandomHex(std::size_t bytes) {
    std::random_device device;
    std::string text;
    for (std::size_t i = 0; i < bytes; ++i) {
        text += fmt::format("{:02x}", device() & 0xFFu);
    }
    return text;
}

// These names are stored in the orders file and must stay the inverse of StateFromName. The return
// after the switch covers a value outside the enum.
std::string_view StateName(BillingOrderState state) {
    switch (state) {
        case BillingOrderState::Pending:
            return "pending";
        case BillingOrderState::Confirmed:
            return "confirmed";
        case BillingOrderState::Deferred:
            return "deferred";
    }
    return "pending";
}

// A name that is not recognised reads as pending, so such an order is delivered again instead of
// being taken as finished.
BillingOrderState StateFromName(std::string_view name) {
    if (name == "confirmed") {
        return BillingOrderState::Confirmed;
    }
    if (name == "deferred") {
        return BillingOrderState::Deferred;
    }
    return BillingOrderState::Pending;
}

}  // namespace

// The base takes its copy of options.standIn before _options moves the rest away; bases are
// initialised first, so that order holds.
BillingSdk::BillingSdk(FrameLoop& loop, ISettingsStore& settings, UiSystem* ui, Scene* scene, Options options)
    : SdkStandIn(loop, VendorName, FileName, options.standIn),
      _settings(settings),
      _ui(ui),
      _scene(scene),
      _options(std::move(options)) {
    // The key exists before any receipt, so whoever checks receipts finds it.
    static_cast<void>(ReceiptKey());
    // Loading signs each order again through FinishReceipt, so it needs _settings and _options in
    // place. The poll and Start come after it, so the first answers already see the stored orders.
    LoadOrders();
    _poll = loop.Add(FramePhase::Update, [this] { Poll(); });
    Start();
}

// The poll callback and the overlay's button handlers capture this, so both have to go with the
// object.
BillingSdk::~BillingSdk() {
    Loop().Remove(_poll);
    CloseOverlay();
}

// The key is used as the bytes of its text; a hex key is not decoded first.
std::string BillingSdk::Sign(std::string_view key, std::string_view receipt) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(receipt.data()), receipt.size(), digest, &length) == nullptr) {
        return {};
    }
    // The digest is raw binary and may hold zero bytes, so its length is passed explicitly instead
    // of being treated as a C string.
    return Base64::Encode(std::string_view(reinterpret_cast<const char*>(digest), length));
}

void BillingSdk::InitializeOnlineServices(std::string_view environmentName,
                                          std::function<void(bool, std::string)> done) {
    Journal("online_services", "", "");
    // The outcome is fixed when the request is made, while the environment name is copied because
    // the caller's view may be gone by the time the answer runs.
    const bool fail = _options.failOnlineServices;
    After(_options.answerDelaySeconds, [this, fail, environment = std::string(environmentName),
                                        done = std::move(done)] {
        // Set before done runs, so a callback that asks AreOnlineServicesInitialized gets the new
        // value.
        _onlineServices = !fail;
        if (done) {
            done(!fail, fail ? fmt::format("online services unavailable in '{}'", environment) : std::string());
        }
    });
}

// failConnect is read when the answer runs, not when Connect is called. The flag changes before
// the event in both outcomes, so handlers see the matching IsConnected and can go straight on to
// fetch.
void BillingSdk::Connect() {
    Journal("connect", "", "");
    After(_options.answerDelaySeconds, [this] {
        if (_options.failConnect) {
            _connected = false;
            Disconnected.Invoke(std::string("the store could not be reached"));
            return;
        }
        _connected = true;
        Connected.Invoke();
    });
}

// Takes effect at once and raises no event, unlike DropConnection. Fetches and restores still
// waiting for their delay check the flag when they run, and then fail.
void BillingSdk::Disconnect() {
    Journal("disconnect", "", "");
    _connected = false;
}

void BillingSdk::DropConnection(std::string_view message) {
    After(0.0, [this, message = std::string(message)] {
        _connected = false;
        Disconnected.Invoke(message);
    });
}

void BillingSdk::FetchProducts(const BillingCatalog& catalog) {
    Journal("fetch_products", "", "");
    // The catalogue is captured by copy, as the caller's object may not outlive the delay. The
    // connection is judged when the answer runs, so connecting during the delay is early enough.
    After(_options.answerDelaySeconds, [this, catalog] {
        if (!_connected || _options.failProductsFetch) {
            // On failure _products keeps the result of the last successful fetch, and every
            // requested item is reported back as failed.
            BillingProductsFetchFailure failure;
            failure.reason = _connected ? "ProductsUnavailable" : "StoreNotConnected";
            for (const BillingCatalogItem& item : catalog.products) {
                failure.failedProducts.push_back({item.id, item.type, item.payouts});
            }
            ProductsFetchFailed.Invoke(failure);
            return;
        }
        // Read at each fetch, so a changed currency setting shows up after the next FetchProducts.
        // It changes only the code, not the amount: 4.99 becomes "4.99 USD" or "4.99 EUR".
        const std::string currency = _settings.GetString(CurrencyKey, "USD");
        _products.clear();
        for (const BillingCatalogItem& item : catalog.products) {
            BillingProduct product;
            product.definition = {item.id, item.type, item.payouts};
            product.metadata.localizedTitle = item.title + _options.titleSuffix;
            product.metadata.localizedDescription = item.description;
            product.metadata.localizedPrice = item.googlePrice;
            product.metadata.isoCurrencyCode = currency;
            product.metadata.localizedPriceText = fmt::format("{:.2f} {}", item.googlePrice, currency);
            _products.push_back(std::move(product));
        }
        ProductsFetched.Invoke(_products);
    });
}

void BillingSdk::FetchPurchases() {
    Journal("fetch_purchases", "", "");
    After(_options.answerDelaySeconds, [this] {
        if (!_connected) {
            PurchasesFetchFailed.Invoke(std::string("StoreNotConnected"), std::string("the store is not connected"));
            return;
        }
        // Sorts copies of the orders into three lists by state; the full set is announced first,
        // then the pending ones one by one.
        BillingFetchedOrders fetched;
        for (const BillingOrder& order : _orders) {
            (order.state == BillingOrderState::Pending     ? fetched.pending
             : order.state == BillingOrderState::Confirmed ? fetched.confirmed
                                                           : fetched.deferred)
                .push_back(order);
        }
        PurchasesFetched.Invoke(fetched);
        // Copies: a handler may confirm an order, which changes the list.
        for (const BillingOrder& order : fetched.pending) {
            PurchasePending.Invoke(order);
        }
    });
}

void BillingSdk::PurchaseProduct(std::string_view productId) {
    Journal("purchase", productId, "");
    // Queues the failure with no delay instead of raising it here, so the caller gets control back
    // before PurchaseFailed. The failed order carries the product but no transaction id, since no
    // order was made.
    const auto fail = [this](std::string productId, BillingFailureReason reason, std::string details) {
        After(0.0, [this, productId = std::move(productId), reason, details = std::move(details)] {
            BillingFailedOrder failed;
            failed.order.cart.push_back({productId, 1});
            failed.reason = reason;
            failed.details = details;
            PurchaseFailed.Invoke(failed);
        });
    };
    // Looks at the last fetched products, not at the catalogue, so before a successful
    // FetchProducts every id is unknown.
    const bool known = std::any_of(_products.begin(), _products.end(), [&](const BillingProduct& product) {
        return product.definition.id == productId;
    });
    if (!_connected) {
        fail(std::string(productId), BillingFailureReason::PurchasingUnavailable, "the store is not connected");
    } else if (!known) {
        fail(std::string(productId), BillingFailureReason::ProductUnavailable, "the store does not sell it");
    } else if (_shown.active) {
        fail(std::string(productId), BillingFailureReason::ExistingPurchasePending, "a purchase is on screen");
    } else if (_failNext) {
        // Checked after the other refusals, so a purchase turned down for being disconnected,
        // unknown or already on screen leaves the scripted failure waiting for the next one.
        _failNext = false;
        fail(std::string(productId), _failNextReason, "scripted failure");
    } else {
        _shown.active = true;
        _shown.productId = std::string(productId);
        const bool withOverlay = _ui != nullptr && _scene != nullptr;
        const double wait = withOverlay ? _options.overlayAnswerSeconds : _options.headlessAnswerSeconds;
        // A negative time means no timed answer: with an overlay and a wait of 0 the purchase
        // stays until a button or AnswerPurchase ends it. Without an overlay a wait of 0 is a real
        // deadline, met at the next Poll. With a clock at 12.0 and a wait of 1.0, answerAt is
        // 13.0.
        _shown.answerAt = withOverlay && wait <= 0.0 ? -1.0 : Loop().GetClock().RealtimeSinceStartup() + wait;
        if (withOverlay) {
            OpenOverlay();
        }
    }
}

// Holds one scripted failure; a second call before it is used replaces the reason.
void BillingSdk::FailNextPurchase(BillingFailureReason reason) {
    _failNext = true;
    _failNextReason = reason;
}

// Shared by the overlay buttons and by code. A second click on an overlay that is still waiting to
// be destroyed finds nothing active and gets false. The outcome event has been raised by the time
// true is returned.
bool BillingSdk::AnswerPurchase(Answer answer) {
    if (!_shown.active || answer == Answer::Never) {
        return false;
    }
    Answered(answer);
    return true;
}

void BillingSdk::Answered(Answer answer) {
    // The id is copied out first, then the shown purchase is cleared and the overlay closed before
    // any event goes out, so a handler may start another purchase at once.
    const std::string productId = _shown.productId;
    _shown = ShownPurchase{};
    CloseOverlay();
    // Type 1 is non-consumable. A product missing from the last fetch counts as not being one, so
    // it is not checked for ownership.
    const auto isNonConsumable = [&] {
        for (const BillingProduct& product : _products) {
            if (product.definition.id == productId) {
                return product.definition.type == 1;
            }
        }
        return false;
    };
    // Consumables can be bought again and again; a non-consumable is owned once it has a pending
    // or confirmed order. A deferred order does not count, as it has not been approved yet.
    const bool owned = isNonConsumable() && std::any_of(_orders.begin(), _orders.end(), [&](const BillingOrder& o) {
        return o.state != BillingOrderState::Deferred &&
               std::any_of(o.cart.begin(), o.cart.end(), [&](const BillingCartItem& i) { return i.productId == productId; });
    });
    BillingFailedOrder failed;
    failed.order.cart.push_back({productId, 1});
    switch (answer) {
        case Answer::Confirm:
            if (owned) {
                failed.reason = BillingFailureReason::DuplicateTransaction;
                failed.details = "the player already owns it";
                break;
            }
            {
                // Taken as a copy, not a reference: a handler that confirms it changes the stored
                // order, and one that adds an order may move the whole vector.
                BillingOrder order = AddOrder(productId, BillingOrderState::Pending);
                Journal("purchase_pending", productId, order.info.transactionId);
                PurchasePending.Invoke(order);
            }
            return;
        case Answer::Defer: {
            BillingOrder order = AddOrder(productId, BillingOrderState::Deferred);
            Journal("purchase_deferred", productId, order.info.transactionId);
            PurchaseDeferred.Invoke(order);
            return;
        }
        case Answer::Cancel:
            failed.reason = BillingFailureReason::UserCancelled;
            failed.details = "the player cancelled";
            break;
        case Answer::Decline:
            failed.reason = BillingFailureReason::PaymentDeclined;
            failed.details = "the payment was declined";
            break;
        // AnswerPurchase and Poll both filter out Never before calling here; the case keeps the
        // switch complete.
        case Answer::Never:
            return;
    }
    Journal("purchase_failed", productId, "");
    PurchaseFailed.Invoke(failed);
}

// Builds, signs, stores and saves an order of one unit. The returned reference points into _orders
// and holds only until that list next grows or is cleared.
BillingOrder& BillingSdk::AddOrder(std::string_view productId, BillingOrderState state) {
    BillingOrder order;
    order.cart.push_back({std::string(productId), 1});
    // The first order gets "BRV.", 12 hex digits and "-0001". The counter is padded to at least
    // four digits, so order 10000 simply becomes longer, and it is saved with the orders so
    // numbering goes on after a restart.
    order.info.transactionId = fmt::format("BRV.{}-{:04}", RandomHex(6), _nextOrder++);
    order.state = state;
    // The id must be listed before FinishReceipt, which looks it up there. A deferred order leaves
    // the flag set for the next pending one.
    if (_tamperNext && state == BillingOrderState::Pending) {
        _tamperNext = false;
        _tampered.push_back(order.info.transactionId);
    }
    FinishReceipt(order);
    _orders.push_back(std::move(order));
    SaveOrders();
    return _orders.back();
}

// Needs the cart and transaction id filled in. The order's state is not part of the receipt, so
// confirming or approving an order leaves its receipt and signature valid as they are.
void BillingSdk::FinishReceipt(BillingOrder& order) {
    nlohmann::json items = nlohmann::json::array();
    for (const BillingCartItem& item : order.cart) {
        items.push_back({{"productId", item.productId}, {"quantity", item.quantity}});
    }
    const nlohmann::json receipt = {
        {"Store", _options.storeName}, {"TransactionID", order.info.transactionId}, {"Items", items}};
    // The JSON library keeps object keys sorted and dump() adds no spaces, so the same order,
    // store name and key give the same text and signature after a reload.
    order.info.receipt = receipt.dump();
    order.info.signature = Sign(ReceiptKey(), order.info.receipt);
    // Runs after signing, so the signature still belongs to the unaltered text. The searched text
    // is 12 characters long, and the receipt then claims 9 units where 1 was signed.
    if (std::find(_tampered.begin(), _tampered.end(), order.info.transactionId) != _tampered.end()) {
        order.info.receipt.replace(order.info.receipt.find("\"quantity\":1"), 12, "\"quantity\":9");
    }
}

// Creates the key when the setting is empty: 32 random bytes as 64 hex characters, saved at once
// so that later runs sign with the same key. Replacing it changes the signature of every order at
// the next load.
std::string BillingSdk::ReceiptKey() {
    std::string key = _settings.GetString(ReceiptKeyKey);
    if (key.empty()) {
        key = RandomHex(32);
        _settings.SetString(ReceiptKeyKey, key);
        _settings.Save();
    }
    return key;
}

void BillingSdk::ConfirmPurchase(std::string_view transactionId) {
    for (BillingOrder& order : _orders) {
        // Skipping orders that are not pending makes a repeated confirmation harmless: the second
        // call finds no match, so nothing is saved, journalled or raised.
        if (order.info.transactionId != transactionId || order.state != BillingOrderState::Pending) {
            continue;
        }
        order.state = BillingOrderState::Confirmed;
        SaveOrders();
        Journal("confirm", order.cart.empty() ? std::string_view() : order.cart.front().productId, transactionId);
        // The order is already confirmed and saved here; only the news is delayed. The closure
        // holds a copy, because _orders may have changed by then.
        After(_options.answerDelaySeconds, [this, confirmed = order] { PurchaseConfirmed.Invoke(confirmed); });
        return;
    }
}

bool BillingSdk::ApproveDeferred(std::string_view transactionId) {
    for (BillingOrder& order : _orders) {
        if (order.info.transactionId == transactionId && order.state == BillingOrderState::Deferred) {
            order.state = BillingOrderState::Pending;
            SaveOrders();
            // The event carries a copy taken after the state change, so handlers see the order as
            // pending.
            After(0.0, [this, approved = order] { PurchasePending.Invoke(approved); });
            return true;
        }
    }
    return false;
}

void BillingSdk::RestoreTransactions(std::function<void(bool, std::string)> done) {
    Journal("restore", "", "");
    After(_options.answerDelaySeconds, [this, done = std::move(done)] {
        if (!_connected) {
            if (done) {
                done(false, "the store is not connected");
            }
            return;
        }
        // Collected before anything is raised, since a handler may confirm orders or add new ones,
        // which would upset a loop over _orders itself.
        std::vector<BillingOrder> pending;
        for (const BillingOrder& order : _orders) {
            if (order.state == BillingOrderState::Pending) {
                pending.push_back(order);
            }
        }
        for (const BillingOrder& order : pending) {
            PurchasePending.Invoke(order);
        }
        if (done) {
            done(true, {});
        }
    });
}

void BillingSdk::After(double delaySeconds, std::function<void()> run) {
    Schedule(delaySeconds, std::move(run));
}

// A timed answer goes out before the due calls. The answer is read here, so SetHeadlessAnswer
// still affects a purchase already showing, and Never holds it open. The 1e-9 absorbs rounding:
// ten steps of 0.1 add up to slightly less than 1.0 and would otherwise miss a deadline of 1.0 by
// one frame.
void BillingSdk::Poll() {
    if (_shown.active && _shown.answerAt >= 0.0 && _options.headlessAnswer != Answer::Never &&
        Loop().GetClock().RealtimeSinceStartup() + 1e-9 >= _shown.answerAt) {
        Answered(_options.headlessAnswer);
    }
    RunDueCalls();
}

void BillingSdk::LoadOrders() {
    // The orders file sits beside the journal. With no journal path, orders live in memory only,
    // here and in SaveOrders.
    const std::filesystem::path file = FilePath().empty() ? std::filesystem::path()
                                                           : FilePath().parent_path() / std::string(OrdersFileName);
    if (file.empty()) {
        return;
    }
    std::ifstream in(file);
    if (!in) {
        return;
    }
    try {
        const nlohmann::json root = nlohmann::json::parse(in);
        _nextOrder = root.value("next", std::uint64_t{1});
        for (const nlohmann::json& entry : root.at("orders")) {
            BillingOrder order;
            order.info.transactionId = entry.at("transactionId").get<std::string>();
            order.state = StateFromName(entry.value("state", std::string("pending")));
            for (const nlohmann::json& item : entry.at("cart")) {
                order.cart.push_back({item.at("productId").get<std::string>(), item.value("quantity", 1)});
            }
            // The mark has to be restored before FinishReceipt, so that an altered receipt comes
            // back altered in the same way.
            if (entry.value("tampered", false)) {
                _tampered.push_back(order.info.transactionId);
            }
            FinishReceipt(order);
            _orders.push_back(std::move(order));
        }
    } catch (const std::exception& error) {
        Log::Error(ClassName, "LoadOrders", fmt::format("'{}' could not be read: {}", file.string(), error.what()));
        // One unreadable entry drops the whole list, so a half-loaded set of orders is not used.
        _orders.clear();
    }
}

void BillingSdk::SaveOrders() const {
    if (FilePath().empty()) {
        return;
    }
    const std::filesystem::path file = FilePath().parent_path() / std::string(OrdersFileName);
    nlohmann::json orders = nlohmann::json::array();
    for (const BillingOrder& order : _orders) {
        nlohmann::json cart = nlohmann::json::array();
        for (const BillingCartItem& item : order.cart) {
            cart.push_back({{"productId", item.productId}, {"quantity", item.quantity}});
        }
        nlohmann::json entry = {
            {"transactionId", order.info.transactionId}, {"state", StateName(order.state)}, {"cart", cart}};
        if (std::find(_tampered.begin(), _tampered.end(), order.info.transactionId) != _tampered.end()) {
            entry["tampered"] = true;
        }
        orders.push_back(std::move(entry));
    }
    // Written beside and renamed over the old file, so a crash leaves one whole version.
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        // The inner scope closes the stream before the rename, which some platforms refuse on an
        // open file. A failed write returns early and leaves the previous orders file untouched.
        std::ofstream out(temporary, std::ios::trunc);
        out << nlohmann::json{{"next", _nextOrder}, {"orders", orders}}.dump(1);
        out.flush();
        if (!out) {
            Log::Error(ClassName, "SaveOrders", fmt::format("'{}' could not be written", temporary.string()));
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        Log::Error(ClassName, "SaveOrders", fmt::format("'{}' could not be replaced: {}", file.string(), error.message()));
    }
}

// Calls made before the start has ended are kept as owned strings, because the views may not last,
// and are written by OnStarted. Empty ids are left out of the line, and EndCall runs only when
// BeginCall gave a line.
void BillingSdk::Journal(std::string_view type, std::string_view productId, std::string_view transactionId) {
    if (!HasStartEnded()) {
        _early.push_back({std::string(type), std::string(productId), std::string(transactionId)});
        return;
    }
    if (detail::JsonLineWriter* line = BeginCall(type)) {
        if (!productId.empty()) {
            line->Key("product_id");
            line->String(productId);
        }
        if (!transactionId.empty()) {
            line->Key("transaction_id");
            line->String(transactionId);
        }
        EndCall();
    }
}

void BillingSdk::OnStarted() {
    // Moved to a local first, because Journal may itself add to _early, and the loop must not walk
    // a list that is growing.
    std::vector<std::array<std::string, 3>> early = std::move(_early);
    _early.clear();
    for (const auto& call : early) {
        Journal(call[0], call[1], call[2]);
    }
}

// Expects _shown.productId to be set already, and non-null _ui and _scene, which PurchaseProduct
// checks. Title and price come from the fetched product; a part the template lacks is skipped.
void BillingSdk::OpenOverlay() {
    Canvas& canvas = _ui->CreateCanvas(*_scene, std::string(CanvasName), OverlaySortOrder);
    _overlay = Ref<GameObject>(canvas.GetGameObject());
    GameObject* sheet = _ui->Instantiate(TemplateKey, canvas.GetGameObject());
    if (sheet == nullptr) {
        Log::Error(ClassName, "OpenOverlay", "the confirm purchase template could not be made");
        return;
    }
    for (const BillingProduct& product : _products) {
        if (product.definition.id != _shown.productId) {
            continue;
        }
        if (auto* title = FindPart<Text>(*sheet, "panel/title")) {
            title->SetText(product.metadata.localizedTitle);
        }
        if (auto* price = FindPart<Text>(*sheet, "panel/price")) {
            price->SetText(product.metadata.localizedPriceText);
        }
    }
    if (auto* confirm = FindPart<Button>(*sheet, "panel/confirm")) {
        confirm->Clicked.Subscribe([this] { AnswerPurchase(Answer::Confirm); });
    }
    if (auto* cancel = FindPart<Button>(*sheet, "panel/cancel")) {
        cancel->Clicked.Subscribe([this] { AnswerPurchase(Answer::Cancel); });
    }
    if (auto* decline = FindPart<Button>(*sheet, "panel/decline")) {
        decline->Clicked.Subscribe([this] { AnswerPurchase(Answer::Decline); });
    }
}

// Also called when no overlay was opened, as in a headless purchase; the empty reference then
// makes it do nothing. The reference is cleared first, so a second call does not destroy the same
// object again.
void BillingSdk::CloseOverlay() {
    GameObject* overlay = _overlay.Get();
    _overlay = Ref<GameObject>();
    if (overlay != nullptr) {
        // Destroyed at the end of the frame, after the click that closed it has been handled.
        Destroy(*overlay);
    }
}

}  // namespace platform
