// The game's purchase registry: one record per product and transaction, kept across runs, and the
// provider's answer to whether the player ever paid.
#include "monetization/purchases/registry/IAPPurchaseRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../PurchasesTestRig.h"
#include "monetization/purchases/registry/IAPPurchaseRegistryProvider.h"
#include "monetization/purchases/registry/IAPPurchaseTracker.h"
#include "platform/store/InMemorySettingsStore.h"
#include "support/LogCapture.h"

namespace brevok::IAPs::Registry {
namespace {

Quenby::Purchases::PaymentData Payment(const std::string& product, const std::string& transaction) {
    // The second field is the quantity, which the saved record repeats as "_quantity":1.
    return {product, 1, transaction, "r", "", "S", false};
}

// Stands in for the flag alone, so the provider can be asked with the flag and the records set
// independently.
class NoAdsFlag final : public project::Connectivity::IAdsPurchaseStatus {
public:
    [[nodiscard]] bool IsAdsBought() const override { return bought; }
    bool bought = false;
};

// The key is the pair of product and transaction: gems/T1 is refused the second time, while
// gems/T2 and no_ads/T1 each share only one half with it and are accepted.
TEST(IAPPurchaseRegistryTest, RecordsEachTransactionOfAProductOnceAndKeepsThemAcrossRuns) {
    platform::InMemorySettingsStore settings;
    IAPPurchaseRegistry registry(settings);
    std::vector<std::string> registered;
    // Collects every announcement, to show that the refused repeat raises no event.
    registry.PurchaseRegistered.Subscribe([&](const IAPPurchaseRecord& record) {
        registered.push_back(record.ProductId() + "/" + record.TransactionId());
    });

    EXPECT_TRUE(registry.TryRegisterPurchase(Payment("gems", "T1")));
    EXPECT_FALSE(registry.TryRegisterPurchase(Payment("gems", "T1")));
    EXPECT_TRUE(registry.TryRegisterPurchase(Payment("gems", "T2")));
    EXPECT_TRUE(registry.TryRegisterPurchase(Payment("no_ads", "T1")));

    EXPECT_EQ(registered, (std::vector<std::string>{"gems/T1", "gems/T2", "no_ads/T1"}));
    // Pins the exact saved text, field names and order included. A change to either would leave
    // the lists of existing players unreadable or different.
    EXPECT_EQ(settings.GetString(IAPPurchaseRegistry::SaveKey),
              R"({"Items":[{"_productId":"gems","_transactionId":"T1","_quantity":1},)"
              R"({"_productId":"gems","_transactionId":"T2","_quantity":1},)"
              R"({"_productId":"no_ads","_transactionId":"T1","_quantity":1}]})");
    // A second registry over the same settings acts as the next run and has only the saved text to
    // go by.
    IAPPurchaseRegistry next(settings);
    EXPECT_EQ(next.AllPurchaseRecords().size(), 3u);
    EXPECT_TRUE(next.IsPurchased("gems"));
    // Product ids are compared by case.
    EXPECT_FALSE(next.IsPurchased("Gems"));
    // The check for repeats covers loaded records too, so an order delivered again after a restart
    // is not recorded twice.
    EXPECT_FALSE(next.TryRegisterPurchase(Payment("gems", "T2")));
}

TEST(IAPPurchaseRegistryTest, AnUnreadableListStartsEmptyAndIsOverwrittenAtTheNextRegistration) {
    testing_support::LogCapture log;
    platform::InMemorySettingsStore settings;
    // Valid JSON, but the record has no transaction or quantity, and that is enough to reject the
    // whole list.
    settings.SetString(IAPPurchaseRegistry::SaveKey, R"({"Items":[{"_productId":"gems"}]})");
    IAPPurchaseRegistry registry(settings);

    EXPECT_TRUE(registry.AllPurchaseRecords().empty());
    registry.TryRegisterPurchase(Payment("gems", "T1"));

    // A fresh registry reads the one new record, and the error count below stays at 1, so the text
    // written over the bad list loads without complaint.
    EXPECT_EQ(IAPPurchaseRegistry(settings).AllPurchaseRecords().size(), 1u);
    EXPECT_EQ(log.Errors().size(), 1u);
}

// Either source is enough. The flag is first set with no record, then cleared once a record
// exists, so each answer of true rests on one source alone.
TEST(IAPPurchaseRegistryProviderTest, APlayerWithTheNoAdsFlagButNoRecordHasPurchasesAndEventsAreRelayed) {
    platform::InMemorySettingsStore settings;
    IAPPurchaseRegistry registry(settings);
    NoAdsFlag noAds;
    IAPPurchaseRegistryProvider provider(registry, noAds);
    // Needed before the registration below for the event to be relayed; the test pairs it with
    // Dispose.
    provider.Initialize();
    int relayed = 0;
    provider.IAPPurchased.Subscribe([&](const IAPPurchaseRecord&) { ++relayed; });

    EXPECT_FALSE(provider.HasAnyPurchases());
    noAds.bought = true;
    EXPECT_TRUE(provider.HasAnyPurchases());
    registry.TryRegisterPurchase(Payment("gems", "T1"));
    noAds.bought = false;

    EXPECT_TRUE(provider.HasAnyPurchases());
    EXPECT_TRUE(provider.IsPurchased("gems"));
    EXPECT_EQ(relayed, 1);
    provider.Dispose();
}

// A delivered order is not yet a granted one. Recording it at delivery would list a purchase whose
// reward might still be waiting.
TEST(IAPPurchaseTrackerTest, AStoreOrderIsRecordedOnlyOnceItsGrantIsInTheLedger) {
    testing_support::SaveCountingStore settings;
    purchases_tests::ScriptedStore store;
    store.AddProduct("gems", Quenby::Purchases::EProductType::Consumable,
                     Quenby::Purchases::EProductPayoutType::Currency, "Hard", 80);
    purchases_tests::PurchasesRun stopped(settings, store, false);
    // Only the library's run is built, with no rewards invoker, so the delivered reward stays
    // pending until GrantWaiting is called.
    stopped.Connect();
    IAPPurchaseTracker tracker(stopped.facade, stopped.registry);
    tracker.Initialize();

    store.Deliver("gems", "T1");
    EXPECT_TRUE(stopped.registry.AllPurchaseRecords().empty()) << "not granted yet";
    stopped.GrantWaiting();

    ASSERT_EQ(stopped.registry.AllPurchaseRecords().size(), 1u);
    EXPECT_EQ(stopped.registry.AllPurchaseRecords()[0].TransactionId(), "T1");
    tracker.Dispose();
}

}  // namespace
}  // namespace brevok::IAPs::Registry
