// The facade over a scripted store: start-up, a purchase granted once in one commit and then confirmed,
// orders delivered again, products the catalog lacks, restores and the emulation.
#include "monetization/purchases/core/IAPManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../PurchasesTestRig.h"
#include "support/LogCapture.h"
#include "support/TaskValue.h"

namespace purchases_tests {
namespace {

using Quenby::Purchases::EPurchaseFailureReason;
using Quenby::Purchases::Rewards::AppliedTransactionsLedger;

// Holds what outlives a single run of the game: the saved settings and the store. Each test builds
// its own PurchasesRun on top of them, and so can end one run and start another over the same
// saved state. The usual course is to connect, start a purchase, let the store deliver it, and
// then step the run, because confirmations are sent on a later step.
class IAPManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each product pays out something different, so the granted amounts tell which one was
        // applied.
        store.AddProduct("brevok.hard_80", EProductType::Consumable, EProductPayoutType::Currency, "Hard",
                         80);
        store.AddProduct("no_ads", EProductType::NonConsumable, EProductPayoutType::Item, "no_ads", 1);
    }
    // Reads a running total, not the last grant: two grants of 80 read as 160.
    int Granted(const std::string& subtype) { return settings.GetInt("granted." + subtype); }

    testing_support::SaveCountingStore settings;
    ScriptedStore store;
};

TEST_F(IAPManagerTest, AFailedConnectionEndsBothStagesWithoutFetchingPurchasesAndLaterCallsShareTheTask) {
    PurchasesRun run(settings, store);
    std::vector<std::string> events;
    // Both handlers write into one list, so the order of the two stages is checked along with
    // their results.
    run.facade.Initialized.Subscribe(
        [&](bool ok) { events.push_back(std::string("init:") + (ok ? "1" : "0")); });
    run.facade.PurchasesInitialized.Subscribe(
        [&](bool ok) { events.push_back(std::string("purchases:") + (ok ? "1" : "0")); });

    // Both calls are made before the store answers; the second has to join the start-up under way,
    // which the single connection below confirms.
    platform::Task<bool> first = run.facade.InitializeAsync();
    platform::Task<bool> second = run.facade.InitializeAsync();
    store.connected.TrySetResult(false);
    run.stepper.Step(2);

    EXPECT_EQ(events, (std::vector<std::string>{"init:0", "purchases:0"}));
    EXPECT_FALSE(testing_support::ValueOf(first));
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(store.connections, 1);
    // With no connection there is nothing to fetch, yet the purchases stage still has to end with
    // false, or code waiting for it would wait forever.
    EXPECT_EQ(store.purchaseFetches, 0);
    // Initialised means here that start-up has ended, not that it succeeded.
    EXPECT_TRUE(run.facade.IsInitialized());
    EXPECT_FALSE(run.facade.IsPurchasesInitializedSuccess());
}

TEST_F(IAPManagerTest, APurchaseBeforeStartUpIsRefusedWithAWarning) {
    testing_support::LogCapture log;
    // Connect is left out on purpose, so the facade has not been started.
    PurchasesRun run(settings, store);

    EXPECT_FALSE(run.facade.InitializePurchase("brevok.hard_80", "store"));
    EXPECT_FALSE(run.facade.TryRestorePurchases("settings"));

    // The refusal comes before anything is recorded: the store is not asked, and no pending
    // purchase is left to be matched with a later delivery.
    EXPECT_TRUE(store.bought.empty());
    EXPECT_TRUE(run.pendingPurchases.Purchases().empty());
    EXPECT_EQ(log.Warnings(),
              (std::vector<std::string>{"IAPManager->InitializePurchase: IAP isn't initialized yet!",
                                        "IAPManager->TryRestorePurchases: IAP isn't initialized yet!"}));
}

TEST_F(IAPManagerTest,
       AFreshPurchaseIsGrantedInTheCommitOfItsLedgerEntryRegistryRecordAndRemovalThenConfirmed) {
    PurchasesRun run(settings, store);
    run.Connect();
    std::vector<std::string> completed;
    run.facade.PurchaseCompleted.Subscribe([&](const PaymentData& payment, const std::string& placement) {
        completed.push_back(payment.TransactionId + "@" + placement);
        // Checked inside the handler, because after the event it would be too late to tell which
        // came first.
        EXPECT_EQ(Granted("Hard"), 80) << "the content is granted before the event";
    });
    // A picture of the state at one save. Whatever a save holds is what the next start would find
    // if the game stopped right there.
    struct Commit {
        int granted;
        bool inLedger;
        bool registered;
        int pendingRewards;
    };
    std::vector<Commit> commits;
    // Runs on each save and reads the live objects, so commits gets one entry per save, in order.
    settings.onSave = [&] {
        commits.push_back({Granted("Hard"), run.ledger.Contains("brevok.hard_80", "T1"),
                           run.registry.IsPurchased("brevok.hard_80"), run.pendingRewards.PurchasesCount()});
    };

    ASSERT_TRUE(run.facade.InitializePurchase("brevok.hard_80", "store"));
    store.Deliver("brevok.hard_80", "T1");
    EXPECT_TRUE(store.confirmed.empty()) << "confirmed only after the grant, a step later";
    run.stepper.Step(2);

    EXPECT_EQ(Granted("Hard"), 80);
    EXPECT_EQ(completed, (std::vector<std::string>{"T1@store"}));
    EXPECT_EQ(store.confirmed, (std::vector<std::string>{"T1"}));
    EXPECT_TRUE(run.pendingPurchases.Purchases().empty());
    ASSERT_EQ(run.grants.size(), 1u);
    EXPECT_TRUE(run.grants[0].IsSuccessPurchasing());
    EXPECT_EQ(run.grants[0].TransactionId(), "T1");
    // Every commit holds all four or none of them.
    bool sawGrant = false;
    for (const Commit& commit : commits) {
        if (commit.granted > 0) {
            sawGrant = true;
            // With the grant, this save must also hold the ledger entry and the registry record
            // and no longer hold the waiting reward. If the reward were still there, a stop at
            // this point could lead to a second grant.
            EXPECT_TRUE(commit.inLedger && commit.registered && commit.pendingRewards == 0);
        } else {
            // A ledger entry saved without the grant would mark the order as handled while the
            // player has nothing. The waiting reward is left out of this check because it is saved
            // before the grant.
            EXPECT_FALSE(commit.inLedger || commit.registered);
        }
    }
    // Without this the loop would also pass if no save had ever held the grant.
    EXPECT_TRUE(sawGrant);
}

TEST_F(IAPManagerTest, AnOrderDeliveredAgainGrantsNothingRaisesNothingAndIsConfirmed) {
    PurchasesRun run(settings, store);
    run.Connect();
    run.facade.InitializePurchase("brevok.hard_80", "store");
    store.Deliver("brevok.hard_80", "T1");
    run.stepper.Step(2);
    int events = 0;
    // Subscribed after the first delivery, so only events of the second one are counted.
    run.facade.PurchaseCompleted.Subscribe([&](const PaymentData&, const std::string&) { ++events; });

    store.Deliver("brevok.hard_80", "T1");
    run.stepper.Step(2);

    EXPECT_EQ(Granted("Hard"), 80);
    EXPECT_EQ(events, 0);
    // The grant is skipped but the confirmation is repeated, as a store may go on delivering an
    // order it holds to be unconfirmed.
    EXPECT_EQ(store.confirmed, (std::vector<std::string>{"T1", "T1"}));
    EXPECT_EQ(run.registry.AllPurchaseRecords().size(), 1u);
}

TEST_F(IAPManagerTest, ACartOfTwoItemsCompletesTwiceAndIsConfirmedOnce) {
    PurchasesRun run(settings, store);
    run.Connect();
    int completions = 0;
    run.facade.PurchaseCompleted.Subscribe([&](const PaymentData&, const std::string&) { ++completions; });

    // Two products arrive under one transaction id. The ledger is keyed by product and transaction
    // together, so the second is not taken for a repeat of the first, while confirmation goes by
    // transaction and happens once.
    store.Deliver("brevok.hard_80", "T7");
    store.Deliver("no_ads", "T7");
    run.stepper.Step(2);

    EXPECT_EQ(completions, 2);
    EXPECT_EQ(store.confirmed, (std::vector<std::string>{"T7"}));
    EXPECT_TRUE(run.ledger.Contains("brevok.hard_80", "T7"));
    EXPECT_TRUE(run.ledger.Contains("no_ads", "T7"));
}

TEST_F(IAPManagerTest, AProductTheCatalogLacksFailsUnconfirmedAndIsGrantedOnceWhenDeliveredWithIt) {
    testing_support::LogCapture log;
    // Removed before the run connects, so the store delivers an order for a product the facade
    // cannot look up.
    store.products.erase("brevok.hard_80");
    {
        // The inner scope ends this run before the next one is built on the same settings, as a
        // restart of the game would.
        PurchasesRun run(settings, store);
        run.Connect();
        std::vector<EPurchaseFailureReason> failures;
        run.facade.PurchaseFailed.Subscribe([&](const PaymentFailureData& failure, const std::string&) {
            failures.push_back(failure.PurchaseFailureReason);
        });
        run.facade.InitializePurchase("brevok.hard_80", "store");

        store.Deliver("brevok.hard_80", "T2");
        run.stepper.Step(2);

        EXPECT_EQ(failures,
                  (std::vector<EPurchaseFailureReason>{EPurchaseFailureReason::ProductUnavailable}));
        // Confirming here would settle an order whose content was never granted. Left open, it can
        // be delivered again once the product is known.
        EXPECT_TRUE(store.confirmed.empty());
        EXPECT_EQ(Granted("Hard"), 0);
        EXPECT_TRUE(run.registry.AllPurchaseRecords().empty());
        EXPECT_EQ(run.pendingRewards.PurchasesCount(), 0);
        EXPECT_EQ(run.pendingPurchases.Purchases().size(), 1u) << "kept for the order's next delivery";
    }
    // The product is back for the second run, which receives the same transaction T2.
    store.AddProduct("brevok.hard_80", EProductType::Consumable, EProductPayoutType::Currency, "Hard", 80);
    PurchasesRun next(settings, store);
    next.Connect();
    std::vector<std::string> placements;
    next.facade.PurchaseCompleted.Subscribe(
        [&](const PaymentData&, const std::string& placement) { placements.push_back(placement); });

    store.Deliver("brevok.hard_80", "T2");
    next.stepper.Step(2);

    EXPECT_EQ(Granted("Hard"), 80);
    EXPECT_EQ(store.confirmed, (std::vector<std::string>{"T2"}));
    ASSERT_EQ(next.grants.size(), 1u);
    // This run started no purchase itself, so the placement can only have come from the pending
    // purchase the first run saved.
    EXPECT_EQ(next.grants[0].Placement(), "store") << "the pending purchase's placement";
    EXPECT_EQ(placements, (std::vector<std::string>{"store"})) << "reported with it too";
}

// A run stopped after the pending reward was saved and before the grant: the next start grants it once,
// whether the store's delivery or the game's start-up check comes first.
TEST_F(IAPManagerTest, APendingRewardLeftByAStoppedRunIsGrantedOnceAtTheNextStart) {
    for (const bool deliveryFirst : {true, false}) {
        SCOPED_TRACE(deliveryFirst ? "delivery first" : "start-up check first");
        // Each pass has its own settings and store, so the grant of the first pass cannot hide a
        // missing one in the second.
        testing_support::SaveCountingStore shared;
        ScriptedStore scripted;
        scripted.AddProduct("brevok.hard_80", EProductType::Consumable, EProductPayoutType::Currency, "Hard",
                            80);
        {
            // With false as the last argument the delivered reward stays waiting instead of being
            // granted; the count of 1 below makes sure the test really starts from that state.
            PurchasesRun stopped(shared, scripted, false);
            stopped.Connect();
            stopped.facade.InitializePurchase("brevok.hard_80", "store");
            scripted.Deliver("brevok.hard_80", "T3");
            ASSERT_EQ(stopped.pendingRewards.PurchasesCount(), 1);
        }
        // Forgets what the stopped run confirmed, so the check below sees the confirmations of the
        // next run alone.
        scripted.confirmed.clear();
        PurchasesRun next(shared, scripted);
        next.Connect();

        // Both paths can reach the same waiting reward. Whichever comes second must find it
        // already handled, so the total stays at 80 and does not become 160.
        if (deliveryFirst) {
            scripted.Deliver("brevok.hard_80", "T3");
            next.GrantWaiting();
        } else {
            next.GrantWaiting();
            scripted.Deliver("brevok.hard_80", "T3");
        }
        next.stepper.Step(2);

        EXPECT_EQ(shared.GetInt("granted.Hard"), 80);
        EXPECT_EQ(next.pendingRewards.PurchasesCount(), 0);
        // One confirmation is expected in either order, and the start-up check alone must not add
        // another.
        EXPECT_EQ(scripted.confirmed, (std::vector<std::string>{"T3"}));
        EXPECT_TRUE(next.ledger.Contains("brevok.hard_80", "T3"));
        EXPECT_EQ(next.registry.AllPurchaseRecords().size(), 1u);
    }
}

TEST_F(IAPManagerTest, AConsumablePaidWhileARestoreRunsIsFreshAndADeliveryWithoutAStartIsRestored) {
    PurchasesRun run(settings, store);
    run.Connect();
    // The purchase is started before the restore, so its delivery arrives while the restore is
    // running. What decides is the recorded start, not the running restore.
    run.facade.InitializePurchase("brevok.hard_80", "store");
    ASSERT_TRUE(run.facade.TryRestorePurchases("settings"));

    store.Deliver("brevok.hard_80", "T4");
    store.Deliver("no_ads", "T5");
    run.stepper.Step(2);

    // Grants come in delivery order: the first is the started hard_80 with T4, the second is
    // no_ads with T5, which nobody started and which therefore counts as restored.
    ASSERT_EQ(run.grants.size(), 2u);
    EXPECT_TRUE(run.grants[0].IsSuccessPurchasing());
    EXPECT_FALSE(run.grants[0].IsRestoring());
    EXPECT_FALSE(run.grants[1].IsSuccessPurchasing());
    EXPECT_TRUE(run.grants[1].IsRestoring());
    // The delivery of T4 used up the recorded start, so it cannot be matched with a later order.
    EXPECT_TRUE(run.pendingPurchases.Purchases().empty());
    EXPECT_EQ(store.confirmed, (std::vector<std::string>{"T4", "T5"}));
}

TEST_F(IAPManagerTest, ARestoreTheStoreLeavesUnansweredEndsAfterTheTimeLimitAndALateAnswerRaisesNothing) {
    testing_support::LogCapture log;
    PurchasesRun run(settings, store);
    // Set before Connect, and short enough for the two steps below to pass it.
    run.config.storeResponseTimeLimitSeconds = 2.0;
    run.Connect();
    std::vector<bool> finished;
    run.facade.RestoreFinished.Subscribe([&](bool ok) { finished.push_back(ok); });

    ASSERT_TRUE(run.facade.TryRestorePurchases("settings"));
    EXPECT_FALSE(run.facade.TryRestorePurchases("settings")) << "one restore at a time";
    // After 1.0 second the limit of 2.0 is not reached and the restore still runs; the next 1.5
    // seconds bring the total to 2.5 and end it.
    run.stepper.StepSeconds(1.0);
    EXPECT_TRUE(run.facade.IsRestoring());
    run.stepper.StepSeconds(1.5);
    // The store's answer comes after the restore has already ended with false, so a second entry,
    // true, must not appear in finished.
    store.RestoreFinished.Invoke(true);

    EXPECT_FALSE(run.facade.IsRestoring());
    EXPECT_EQ(finished, (std::vector<bool>{false}));
    // The second request was turned down by the facade and did not reach the store.
    EXPECT_EQ(store.restores, 1);
}

TEST_F(IAPManagerTest, ADuplicateTransactionOfANonConsumableAppliesItOnceAndOfAConsumableNothing) {
    testing_support::LogCapture log;
    PurchasesRun run(settings, store);
    run.Connect();
    int failures = 0;
    run.facade.PurchaseFailed.Subscribe([&](const PaymentFailureData&, const std::string&) { ++failures; });

    // Two rounds of two products give four failure events, and the second round shows that a
    // repeated report does not apply no_ads again.
    for (int i = 0; i < 2; ++i) {
        store.PurchaseFailed.Invoke({"no_ads", 1, EPurchaseFailureReason::DuplicateTransaction});
        store.PurchaseFailed.Invoke({"brevok.hard_80", 1, EPurchaseFailureReason::DuplicateTransaction});
    }

    EXPECT_EQ(failures, 4);
    // For a non-consumable the report means the player already owns it, so its content is applied,
    // once. A consumable may be bought many times, so the same report proves nothing to grant.
    EXPECT_EQ(Granted("no_ads"), 1);
    EXPECT_EQ(Granted("Hard"), 0);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(IAPManagerTest, EmulatedPaymentsStayOutsideTheLedgerAndAreNotConfirmed) {
    PurchasesRun run(settings, store);
    run.Connect();
    // Switched on after the connection, so start-up itself still runs against the scripted store.
    run.emulation.SetEmulationState(Quenby::Purchases::Wrappers::Emulation::EEmulationState::SUCCESS);
    std::vector<std::string> placements;
    run.facade.PurchaseCompleted.Subscribe(
        [&](const PaymentData&, const std::string& placement) { placements.push_back(placement); });

    ASSERT_TRUE(run.facade.InitializePurchase("brevok.hard_80", "store"));
    // The same product is bought again from another placement; both purchases must be granted in
    // full, which gives 160, and each must be reported with its own placement.
    ASSERT_TRUE(run.facade.InitializePurchase("brevok.hard_80", "minishop"));
    run.stepper.Step(2);

    EXPECT_EQ(Granted("Hard"), 160);
    EXPECT_EQ(placements, (std::vector<std::string>{"store", "minishop"}));
    EXPECT_TRUE(run.ledger.Entries().empty());
    EXPECT_TRUE(store.confirmed.empty());
    // The scripted store is never asked to buy, so there is no real order to confirm either.
    EXPECT_TRUE(store.bought.empty());
    // Two payments leave one record, because the second emulated purchase of a product does not
    // add another.
    EXPECT_EQ(run.registry.AllPurchaseRecords().size(), 1u) << "one emulated record per product";
}

}  // namespace
}  // namespace purchases_tests
