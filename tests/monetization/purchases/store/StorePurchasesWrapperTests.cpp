// The store wrapper over the billing stand-in, headless: start-up stages, signed-receipt checks,
// payments left unconfirmed until the caller confirms, failures and their reasons, lookups.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "monetization/purchases/store/EmulationPurchasesWrapper.h"
#include "monetization/purchases/store/StorePurchasesWrapper.h"
#include "platform/sdk/BillingSdk.h"
#include "platform/store/InMemorySettingsStore.h"
#include "support/FrameStepper.h"
#include "support/LogCapture.h"
#include "support/TaskValue.h"
#include "support/TempFolder.h"

namespace Quenby::Purchases::Wrappers {
namespace {

using platform::BillingSdk;

// Drives the store wrapper against a billing service in simulated time. The fixture's Make builds
// both and subscribes to their events, Start runs the two start-up stages, and Buy sets the
// player's answer, starts a purchase and steps past it. Events land in a journal of strings and in
// payment and failure lists, which the tests compare. A second Make acts as a restart: the objects
// are replaced, while the settings, the folder and the recorded lists carry over. The two-product
// catalog below feeds the wrapper, and the emulation test reuses the same fixture.
class FakeCatalog final : public IStoreProductsCatalog {
public:
    FakeCatalog() {
        platform::BillingCatalogItem gems;
        gems.id = "hard_pack_1";
        gems.type = 0;
        gems.title = "Gem Pack";
        gems.googlePrice = 0.99;
        gems.payouts.push_back({1, "Hard", 80.0, ""});
        platform::BillingCatalogItem noAds;
        noAds.id = "no_ads";
        // The gem pack has type 0 and this one type 1, which the ownership test relies on to see
        // it treated as a non-consumable.
        noAds.type = 1;
        noAds.title = "No Ads";
        noAds.googlePrice = 4.99;
        noAds.payouts.push_back({2, "no_ads", 1.0, ""});
        _catalog.products = {gems, noAds};
    }
    [[nodiscard]] const platform::BillingCatalog& ProductCatalog() const override { return _catalog; }
    // Used for products the store has delivered: title and currency come from the store's
    // metadata, so they can differ from the catalog's own values.
    [[nodiscard]] ProductData ToProductData(const platform::BillingProduct& product) const override {
        ProductData data;
        data.ProductId = product.definition.id;
        data.ProductType = static_cast<EProductType>(product.definition.type);
        data.Title = product.metadata.localizedTitle;
        data.CurrencyIsoCode = product.metadata.isoCurrencyCode;
        return data;
    }
    // The title comes from the catalog item and the currency from the caller, which lets a lookup
    // be answered before the store has delivered anything.
    [[nodiscard]] ProductData ToProductData(const platform::BillingCatalogItem& item,
                                            std::string_view currencyCode) const override {
        ProductData data;
        data.ProductId = item.id;
        data.ProductType = static_cast<EProductType>(item.type);
        data.Title = item.title;
        data.CurrencyIsoCode = std::string(currencyCode);
        return data;
    }
    [[nodiscard]] ProductPayoutsData ToProductPayoutsData(
        const std::vector<platform::BillingPayoutDefinition>& payouts) const override {
        ProductPayoutsData data;
        for (const platform::BillingPayoutDefinition& payout : payouts) {
            ProductPayoutData converted;
            // A plain cast, so the numbers of the billing payout types and of the game's enum have
            // to line up.
            converted.Type = static_cast<EProductPayoutType>(payout.type);
            converted.SubType = payout.subtype;
            converted.Quantity = payout.quantity;
            data.Payouts.push_back(converted);
        }
        return data;
    }

private:
    platform::BillingCatalog _catalog;
};

// Reads the raw characters, whitespace included. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class StorePurchasesWrapperTest : public ::testing::Test {
protected:
    // May be called again within a test. Subscriptions go first, then the wrapper, then the
    // billing service, because the wrapper was built on a reference to that service.
    void Make(BillingSdk::Options options = {}) {
        _bag.Clear();
        _wrapper.reset();
        _billing.reset();
        // The folder is the same for each instance, so orders left by one are found by the next.
        // This and the answer delay overwrite whatever the caller put in the options.
        options.standIn.folder = _folder.Path();
        options.headlessAnswerSeconds = 0.5;
        _billing = std::make_unique<BillingSdk>(_stepper.Loop(), _settings, nullptr, nullptr, options);
        _wrapper = std::make_unique<StorePurchasesWrapper>(_catalog, *_billing, _settings);
        // Subscribed before either start-up stage runs, so orders redelivered during start-up are
        // recorded too.
        _bag.Add(_wrapper->Initialized, [this](bool success) { Note(success ? "initialized" : "initialized:false"); });
        _bag.Add(_wrapper->PurchasesInitialized,
                 [this](bool success) { Note(success ? "purchases" : "purchases:false"); });
        _bag.Add(_wrapper->PurchaseCompleted, [this](const PaymentData& payment) {
            _payments.push_back(payment);
            Note("completed:" + payment.ProductId);
        });
        _bag.Add(_wrapper->PurchaseFailed, [this](const PaymentFailureData& failure) {
            _failures.push_back(failure);
            Note("failed:" + failure.ProductId);
        });
        _bag.Add(_wrapper->PurchaseDeferred, [this](const std::string& id) { Note("deferred:" + id); });
        _bag.Add(_wrapper->RestoreFinished, [this](bool success) { Note(success ? "restored" : "restored:false"); });
        // This event comes from the billing service, not from the wrapper, so the journal shows
        // that a confirmation really got through to the store.
        _bag.Add(_billing->PurchaseConfirmed, [this](const platform::BillingOrder&) { Note("confirmed"); });
    }
    // Runs both start-up stages; true when both succeeded.
    bool Start() {
        platform::Task<bool> connection = _wrapper->InitializeAsync();
        _stepper.StepSeconds(1.0);
        // A task still running after one simulated second counts as a failure, and its value is
        // not read. The second stage is then not requested from here.
        if (!connection.IsCompleted() || !testing_support::ValueOf(connection)) {
            return false;
        }
        platform::Task<bool> purchases = _wrapper->InitializePurchasesAsync();
        _stepper.StepSeconds(1.0);
        return purchases.IsCompleted() && testing_support::ValueOf(purchases);
    }
    // Expects the wrapper to accept the purchase. Refusals by the player or the store come later
    // as events, which is why cancelled and duplicate purchases can go through here as well. A
    // failed assertion ends only this helper, not the calling test. The one-second step outlasts
    // the half-second answer delay.
    void Buy(std::string_view productId, BillingSdk::Answer answer = BillingSdk::Answer::Confirm) {
        _billing->SetHeadlessAnswer(answer);
        ASSERT_TRUE(_wrapper->TryPurchase(productId));
        _stepper.StepSeconds(1.0);
    }
    [[nodiscard]] platform::BillingOrderState StateOf(const std::string& transactionId) const {
        for (const platform::BillingOrder& order : _billing->Purchases()) {
            if (order.info.transactionId == transactionId) {
                return order.state;
            }
        }
        // The failure is recorded without stopping the test, so a state still has to be returned.
        // The value below is only a filler.
        ADD_FAILURE() << "no order " << transactionId;
        return platform::BillingOrderState::Deferred;
    }
    void Note(std::string what) { _journal.push_back(std::move(what)); }

    // The handlers write to the lists declared after the bag, and those are destroyed before it.
    // Clearing the bag here keeps a late event from touching a list that is already gone.
    void TearDown() override { _bag.Clear(); }

    testing_support::LogCapture _log;
    testing_support::TempFolder _folder;
    testing_support::FrameStepper _stepper;
    platform::InMemorySettingsStore _settings;
    FakeCatalog _catalog;
    // Declared after the loop, settings and catalog and before the wrapper. Destruction runs
    // backwards, so the wrapper goes before the service it refers to, and the service before the
    // settings and loop it was given.
    std::unique_ptr<BillingSdk> _billing;
    std::unique_ptr<StorePurchasesWrapper> _wrapper;
    platform::SubscriptionBag _bag;
    std::vector<std::string> _journal;
    std::vector<PaymentData> _payments;
    std::vector<PaymentFailureData> _failures;
};

TEST(StorePurchasesWrapperReasons, BillingReasonsReachTheGameConverted) {
    using Billing = platform::BillingFailureReason;
    using Game = EPurchaseFailureReason;
    // The names do not always correspond. Purchasing unavailable becomes store not connected on
    // the game side, while the billing side's own store not connected falls through to unknown, as
    // does a missing purchase.
    const std::pair<Billing, Game> cases[] = {
        {Billing::PurchasingUnavailable, Game::StoreNotConnected},
        {Billing::ExistingPurchasePending, Game::ExistingPurchasePending},
        {Billing::ProductUnavailable, Game::ProductUnavailable},
        {Billing::SignatureInvalid, Game::SignatureInvalid},
        {Billing::UserCancelled, Game::UserCancelled},
        {Billing::PaymentDeclined, Game::PaymentDeclined},
        {Billing::DuplicateTransaction, Game::DuplicateTransaction},
        {Billing::StoreNotConnected, Game::Unknown},
        {Billing::PurchaseMissing, Game::Unknown},
        {Billing::Unknown, Game::Unknown},
    };
    for (const auto& [billing, game] : cases) {
        EXPECT_EQ(StorePurchasesWrapper::ConvertReason(billing), game) << static_cast<int>(billing);
    }
    // Pins the number itself, so reordering the enum is noticed even when the conversions above
    // still agree.
    EXPECT_EQ(static_cast<int>(Game::SignatureInvalid), 3);
}

TEST_F(StorePurchasesWrapperTest, ACheckedPaymentStaysUnconfirmedUntilTheCallerConfirmsIt) {
    Make();
    ASSERT_TRUE(Start());

    Buy("hard_pack_1");

    ASSERT_EQ(_payments.size(), 1u);
    const PaymentData& payment = _payments[0];
    EXPECT_EQ(payment.ProductId, "hard_pack_1");
    EXPECT_EQ(payment.Quantity, 1);
    EXPECT_FALSE(payment.TransactionId.empty());
    // Searching for an empty string succeeds at position 0, so the searches for the receipt
    // further down mean something only if it has content.
    EXPECT_FALSE(payment.Receipt.empty());
    EXPECT_EQ(payment.Source, _billing->StoreName());
    // The payment has already been reported, yet its order is still pending. Reporting and
    // confirming are separate steps.
    EXPECT_EQ(StateOf(payment.TransactionId), platform::BillingOrderState::Pending);

    _wrapper->ConfirmPurchase(payment.TransactionId);
    // The repeat is deliberate: confirming one transaction twice must produce a single
    // confirmation, which the count below checks.
    _wrapper->ConfirmPurchase(payment.TransactionId);
    _stepper.StepSeconds(1.0);
    EXPECT_EQ(StateOf(payment.TransactionId), platform::BillingOrderState::Confirmed);
    EXPECT_EQ(std::count(_journal.begin(), _journal.end(), "confirmed"), 1);
    // Receipts reach neither the log nor the stand-in's files.
    for (const auto& line : _log.Lines()) {
        EXPECT_EQ(line.text.find(payment.Receipt), std::string::npos) << line.text;
    }
    EXPECT_EQ(ReadFile(_billing->FilePath()).find(payment.Receipt), std::string::npos);
    EXPECT_EQ(ReadFile(_folder.Path() / std::string(BillingSdk::OrdersFileName)).find("Items"), std::string::npos);
}

TEST_F(StorePurchasesWrapperTest, AnOrderOfTwoCartItemsCompletesTwiceWithOneTransaction) {
    Make();
    ASSERT_TRUE(Start());
    platform::BillingOrder order;
    // One order with two cart lines, built by hand and raised through the event, so no purchase
    // has to be started.
    order.cart = {{"hard_pack_1", 2}, {"no_ads", 1}};
    order.info.transactionId = "T-2";
    order.info.receipt = R"({"TransactionID":"T-2"})";
    // The wrapper checks this order's signature like that of a bought one, so it is signed over
    // the exact receipt text with the key held in the shared settings.
    order.info.signature = BillingSdk::Sign(_settings.GetString(BillingSdk::ReceiptKeyKey), order.info.receipt);

    // The handler runs inside this call, so the payments can be checked without stepping time.
    _billing->PurchasePending.Invoke(order);

    // Payments follow the cart order and each takes its own line's quantity, 2 and 1 here, while
    // the transaction id is shared. A caller therefore cannot treat a repeated id as a repeated
    // product.
    ASSERT_EQ(_payments.size(), 2u);
    EXPECT_EQ(_payments[0].ProductId, "hard_pack_1");
    EXPECT_EQ(_payments[0].Quantity, 2);
    EXPECT_EQ(_payments[1].ProductId, "no_ads");
    EXPECT_EQ(_payments[0].TransactionId, "T-2");
    EXPECT_EQ(_payments[1].TransactionId, "T-2");
}

TEST_F(StorePurchasesWrapperTest, ATamperedReceiptFailsAsSignatureInvalidAndItsOrderComesBackUnconfirmed) {
    Make();
    ASSERT_TRUE(Start());
    _billing->TamperNextReceipt();

    // The purchase is still accepted, because the receipt is checked only once the order arrives.
    Buy("hard_pack_1");

    EXPECT_TRUE(_payments.empty());
    ASSERT_EQ(_failures.size(), 1u);
    EXPECT_EQ(_failures[0].PurchaseFailureReason, EPurchaseFailureReason::SignatureInvalid);
    ASSERT_EQ(_billing->Purchases().size(), 1u);
    // A failed check does not confirm the order. It stays pending, and that is why the next start
    // delivers it again.
    EXPECT_EQ(_billing->Purchases()[0].state, platform::BillingOrderState::Pending);

    // Still tampered after a restart: it fails again and is never granted.
    Make();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(_payments.empty());
    // The list survives Make, so this is one failure from the purchase plus one from the
    // redelivery.
    EXPECT_EQ(_failures.size(), 2u);
}

TEST_F(StorePurchasesWrapperTest, AnUnconfirmedOrderIsDeliveredAgainAtTheNextStart) {
    Make();
    ASSERT_TRUE(Start());
    Buy("hard_pack_1");
    ASSERT_EQ(_payments.size(), 1u);
    // Copied out because the payment list grows on the next start, and growth may move its
    // elements.
    const std::string transaction = _payments[0].TransactionId;

    Make();
    ASSERT_TRUE(Start());

    // One payment from the purchase and one from the restart. The same transaction id and receipt
    // show that it is the old order and not a new one.
    ASSERT_EQ(_payments.size(), 2u);
    EXPECT_EQ(_payments[1].TransactionId, transaction);
    EXPECT_EQ(_payments[1].Receipt, _payments[0].Receipt);
    // No time is stepped before the objects are rebuilt, so the confirmation has to be stored
    // during the call itself.
    _wrapper->ConfirmPurchase(transaction);
    Make();
    ASSERT_TRUE(Start());
    EXPECT_EQ(_payments.size(), 2u) << "a confirmed order is not delivered again";
}

TEST_F(StorePurchasesWrapperTest, PlayerAnswersOtherThanPayingFailWithTheirReason) {
    struct Case {
        BillingSdk::Answer answer;
        EPurchaseFailureReason reason;
    };
    const Case cases[] = {
        {BillingSdk::Answer::Cancel, EPurchaseFailureReason::UserCancelled},
        {BillingSdk::Answer::Decline, EPurchaseFailureReason::PaymentDeclined},
    };
    Make();
    ASSERT_TRUE(Start());
    for (const Case& c : cases) {
        // Emptied for each case, so the size check counts only the failure of the current answer.
        _failures.clear();
        Buy("hard_pack_1", c.answer);
        ASSERT_EQ(_failures.size(), 1u);
        EXPECT_EQ(_failures[0].PurchaseFailureReason, c.reason);
        EXPECT_EQ(_failures[0].Quantity, 1);
    }
    EXPECT_TRUE(_payments.empty());
    // A refused payment leaves no order behind, so nothing would be redelivered at a later start.
    EXPECT_TRUE(_billing->Purchases().empty());
}

TEST_F(StorePurchasesWrapperTest, ADeferredOrderIsReportedAndCompletesOnlyWhenApproved) {
    Make();
    ASSERT_TRUE(Start());

    Buy("hard_pack_1", BillingSdk::Answer::Defer);

    EXPECT_TRUE(_payments.empty());
    EXPECT_EQ(_journal.back(), "deferred:hard_pack_1");
    // The deferred order is already listed and has a transaction id, which is what the approval is
    // made with.
    ASSERT_EQ(_billing->Purchases().size(), 1u);
    ASSERT_TRUE(_billing->ApproveDeferred(_billing->Purchases()[0].info.transactionId));
    // Approval is delivered through the loop, and two frames are enough for it to become a
    // payment.
    _stepper.Step(2);
    ASSERT_EQ(_payments.size(), 1u);
    EXPECT_EQ(_payments[0].ProductId, "hard_pack_1");
}

TEST_F(StorePurchasesWrapperTest, AnOwnedNonConsumableIsReportedAndCannotBeBoughtAgain) {
    Make();
    ASSERT_TRUE(Start());
    EXPECT_FALSE(_wrapper->IsNonConsumablePurchased("no_ads"));
    Buy("no_ads");
    ASSERT_EQ(_payments.size(), 1u);
    EXPECT_FALSE(_wrapper->IsNonConsumablePurchased("no_ads")) << "owned only once confirmed";
    _wrapper->ConfirmPurchase(_payments[0].TransactionId);
    // Checked with no step in between: ownership changes within the confirm call.
    EXPECT_TRUE(_wrapper->IsNonConsumablePurchased("no_ads"));

    // Accepted by the wrapper even though the product is owned. The refusal arrives afterwards as
    // a failure event with the duplicate reason.
    Buy("no_ads");

    ASSERT_EQ(_failures.size(), 1u);
    EXPECT_EQ(_failures[0].PurchaseFailureReason, EPurchaseFailureReason::DuplicateTransaction);
}

TEST_F(StorePurchasesWrapperTest, FailedStagesEndBothWithFalse) {
    struct Case {
        const char* name;
        bool failConnect;
        bool failProducts;
    };
    const Case cases[] = {{"connect", true, false}, {"products", false, true}};
    for (const Case& c : cases) {
        // The journal survives Make, so the events of the previous case have to be dropped before
        // the exact comparison below.
        _journal.clear();
        BillingSdk::Options options;
        options.failConnect = c.failConnect;
        options.failProductsFetch = c.failProducts;
        Make(options);

        EXPECT_FALSE(Start()) << c.name;

        EXPECT_FALSE(_wrapper->IsInitializedSuccess()) << c.name;
        // True here means that the stage has ended, not that it succeeded. Success is the separate
        // flag on the next line.
        EXPECT_TRUE(_wrapper->IsPurchasesInitialized()) << c.name;
        EXPECT_FALSE(_wrapper->IsPurchasesInitializedSuccess()) << c.name;
        // Both cases give the same two events. A failed products fetch therefore makes the first
        // stage report false as well, not only the purchases stage.
        EXPECT_EQ(_journal, (std::vector<std::string>{"initialized:false", "purchases:false"})) << c.name;
    }
}

TEST_F(StorePurchasesWrapperTest, LookupsAnswerFromTheCatalogUntilTheStoreDeliveredItsProducts) {
    Make();
    ProductData before;
    // Asked before start-up, so the title is the catalog's and the currency is the one used while
    // no currency setting has been written.
    ASSERT_TRUE(_wrapper->TryGetProduct("hard_pack_1", before));
    EXPECT_EQ(before.Title, "Gem Pack");
    EXPECT_EQ(before.CurrencyIsoCode, "USD");
    // Written before start-up, so the products the store delivers carry this currency.
    _settings.SetString(BillingSdk::CurrencyKey, "EUR");

    ASSERT_TRUE(Start());

    ProductData after;
    ASSERT_TRUE(_wrapper->TryGetProduct("hard_pack_1", after));
    // The title now differs from the catalog's, which shows that the answer comes from the
    // delivered product.
    EXPECT_EQ(after.Title, "Gem Pack (Brevok)");
    EXPECT_EQ(after.CurrencyIsoCode, "EUR");
    ProductPayoutsData payouts;
    ASSERT_TRUE(_wrapper->TryGetProductPayouts("hard_pack_1", payouts));
    ASSERT_EQ(payouts.Payouts.size(), 1u);
    EXPECT_EQ(payouts.Payouts[0].Quantity, 80.0);
    EXPECT_FALSE(_wrapper->TryGetProduct("missing", after));
}

TEST_F(StorePurchasesWrapperTest, PurchasesTheStoreCannotTakeFailAsStoreNotConnected) {
    Make();
    // A refused purchase is reported twice over: the call returns false and a failure event is
    // raised as well.
    EXPECT_FALSE(_wrapper->TryPurchase("hard_pack_1")) << "before start-up";
    EXPECT_FALSE(_wrapper->TryRestorePurchases());
    ASSERT_TRUE(Start());
    // The store is connected by now, but a product it does not sell gets the same reason as a
    // purchase before start-up.
    EXPECT_FALSE(_wrapper->TryPurchase("not_sold"));

    // Two refused purchases give two failures. The refused restore is not among them, since it is
    // reported through the restore event with false.
    ASSERT_EQ(_failures.size(), 2u);
    for (const PaymentFailureData& failure : _failures) {
        EXPECT_EQ(failure.PurchaseFailureReason, EPurchaseFailureReason::StoreNotConnected);
        EXPECT_EQ(failure.Quantity, 1);
    }
    EXPECT_NE(std::find(_journal.begin(), _journal.end(), "restored:false"), _journal.end());
}

TEST_F(StorePurchasesWrapperTest, ARestoreRedeliversUnconfirmedOrdersThenFinishes) {
    Make();
    ASSERT_TRUE(Start());
    Buy("hard_pack_1");
    // Drops the start-up and purchase events, so the comparison below sees only what the restore
    // causes.
    _journal.clear();

    ASSERT_TRUE(_wrapper->TryRestorePurchases());
    _stepper.StepSeconds(1.0);

    // The order matters: when the restore is reported as finished, the unconfirmed payments have
    // already been handed over.
    EXPECT_EQ(_journal, (std::vector<std::string>{"completed:hard_pack_1", "restored"}));
}

// Adds nothing to the fixture and only gives the emulation test a suite name of its own.
class EmulationPurchasesWrapperTest : public StorePurchasesWrapperTest {};

TEST_F(EmulationPurchasesWrapperTest, AnswersAtOnceByItsStateAndOnlyForProductsTheStoreSells) {
    Make();
    ASSERT_TRUE(Start());
    // Wraps the started store wrapper, through which it can tell which products are sold.
    Emulation::EmulationPurchasesWrapper emulation(*_wrapper);
    std::vector<PaymentData> payments;
    std::vector<PaymentFailureData> failures;
    emulation.PurchaseCompleted.Subscribe([&](const PaymentData& payment) { payments.push_back(payment); });
    emulation.PurchaseFailed.Subscribe([&](const PaymentFailureData& failure) { failures.push_back(failure); });

    EXPECT_FALSE(emulation.IsActive());
    // While inactive it returns false and raises no event, so a caller can tell this apart from a
    // refused purchase.
    EXPECT_FALSE(emulation.TryPurchase("hard_pack_1"));
    EXPECT_TRUE(payments.empty() && failures.empty());

    emulation.SetEmulationState(Emulation::EEmulationState::SUCCESS);
    // The payment is there as soon as the call returns, with no time stepped.
    EXPECT_TRUE(emulation.TryPurchase("hard_pack_1"));
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].TransactionId, "EMULATION");
    EXPECT_EQ(payments[0].Receipt, "EMULATION");
    EXPECT_EQ(payments[0].Source, "EMULATION");
    EXPECT_TRUE(payments[0].SignedTransaction.empty());

    // An unsold product is refused with false even in the success state, and a failure event is
    // raised too.
    EXPECT_FALSE(emulation.TryPurchase("not_sold"));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].PurchaseFailureReason, EPurchaseFailureReason::ProductUnavailable);

    emulation.SetEmulationState(Emulation::EEmulationState::FAILURE);
    // An emulated failure still returns true: the purchase was taken, and its outcome is the
    // event.
    EXPECT_TRUE(emulation.TryPurchase("hard_pack_1"));
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(static_cast<int>(failures[1].PurchaseFailureReason), 0) << "no reason chosen";
    emulation.SetEmulationFailureReason(EPurchaseFailureReason::PaymentDeclined);
    EXPECT_TRUE(emulation.TryPurchase("hard_pack_1"));
    EXPECT_EQ(failures.back().PurchaseFailureReason, EPurchaseFailureReason::PaymentDeclined);
    EXPECT_TRUE(_billing->Purchases().empty()) << "the store was never asked";
}

}  // namespace
}  // namespace Quenby::Purchases::Wrappers
