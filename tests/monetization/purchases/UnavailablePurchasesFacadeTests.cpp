// The purchases stand-in from the caller's side: never initialised, every purchase refused with
// "purchases are not available in this build", every lookup failing, no event.
#include "monetization/purchases/UnavailablePurchasesFacade.h"

#include <gtest/gtest.h>

#include <string>

#include "support/LogCapture.h"

namespace Dravik::Monetization {
namespace {

// Calls the facade as game code would, with one counter behind four of its events, and expects
// false from each call. The handlers are subscribed before the first call, so an event raised from
// inside InitializePurchase would be counted too. The log capture is created ahead of the facade
// and stays open until the end.
TEST(UnavailablePurchasesFacadeTest, RefusesEveryPurchaseAndLookupWithoutAnEvent) {
    testing_support::LogCapture log;
    UnavailablePurchasesFacade facade;
    int events = 0;
    facade.Initialized.Subscribe([&](bool) { ++events; });
    facade.PurchaseStarted.Subscribe([&](const std::string&, const std::string&) { ++events; });
    facade.PurchaseCompleted.Subscribe(
        [&](const Quenby::Purchases::PaymentData&, const std::string&) { ++events; });
    facade.PurchaseFailed.Subscribe(
        [&](const Quenby::Purchases::PaymentFailureData&, const std::string&) { ++events; });
    Quenby::Purchases::ProductData product;
    Quenby::Purchases::ProductPayoutsData payouts;

    EXPECT_FALSE(facade.InitializePurchase("brevok.hard_80", "store"));

    EXPECT_FALSE(facade.IsInitializedSuccess());
    EXPECT_FALSE(facade.TryGetProduct("brevok.hard_80", product));
    EXPECT_FALSE(facade.TryGetProductPayouts("brevok.hard_80", payouts));
    EXPECT_FALSE(facade.IsNonConsumablePurchased("brevok.starter_pack"));
    EXPECT_EQ(events, 0);
    // Exactly one warning is expected although four lookups ran after the refused purchase, so a
    // lookup that logged this same text would fail the test.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning,
                        "UnavailablePurchasesFacade->InitializePurchase: purchases "
                        "are not available in this build"),
              1);
}

}  // namespace
}  // namespace Dravik::Monetization
