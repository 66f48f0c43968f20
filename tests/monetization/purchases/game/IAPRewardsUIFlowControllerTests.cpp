/*
 * Checks what the player sees around a purchase: the loading popup, the rewards popup and the
 * error popup. The fixture starts and connects a GameRun, and the tests then raise store events by
 * hand and read the recording fakes. A purchase opens the loading, and a delivery, failure,
 * deferral or timeout closes it. Errors are tied to the purchase that was started, and a restore
 * stays silent.
 */
#include "monetization/purchases/game/IAPRewardsUIFlowController.h"

#include <gtest/gtest.h>

#include "monetization/purchases/game/IapGameFakes.h"

namespace iap_game_tests {
namespace {

using Quenby::Purchases::EPurchaseFailureReason;

class IAPRewardsUIFlowControllerTest : public ::testing::Test {
protected:
    // The products must be in the store before Connect. Start comes first so that the invoker and
    // the flow are already initialized when the store connects.
    IAPRewardsUIFlowControllerTest() {
        store.AddProduct("hard_80", EProductType::Consumable, EProductPayoutType::Currency, "Hard", 80.0);
        store.AddProduct("no_ads", EProductType::NonConsumable, EProductPayoutType::Item, "no_ads", 1.0);
        game.Start();
        game.run.Connect();
    }

    // Raises the store's failure event directly, so a test can fail any product, including one
    // whose purchase was never started.
    void Fail(const std::string& productId, EPurchaseFailureReason reason) {
        store.PurchaseFailed.Invoke(PaymentFailureData{productId, 1, reason});
    }

    testing_support::SaveCountingStore settings;
    purchases_tests::ScriptedStore store;
    // Has to be the last member: it is built from the two above and destroyed before them, so its
    // Dispose calls still find them alive.
    GameRun game{settings, store};
};

TEST_F(IAPRewardsUIFlowControllerTest,
       AFreshPurchaseShowsLoadingThenItsRewardsAndCompletesWhenThePopupHides) {
    int completed = 0;
    game.flow.IAPRewardsCompleted.Subscribe([&] { ++completed; });

    game.run.facade.InitializePurchase("hard_80", "store");
    EXPECT_TRUE(game.popups.loading);
    store.Deliver("hard_80", "T1");

    EXPECT_FALSE(game.popups.loading);
    ASSERT_EQ(game.view.shown.size(), 1u);
    EXPECT_EQ(game.view.shown[0], (std::vector<IapReward>{{EIapRewardKind::Currency, "Hard", 80}}));
    // Showing the popup is not enough; completion is reported only when the view runs the callback
    // it was given.
    EXPECT_EQ(completed, 0);
    game.view.completions[0]();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(game.popups.errors.empty());
}

// The reasons are ranked. A cancel wins over being offline, and a duplicate transaction on an
// owned product also wins over being offline. Being offline then wins over the store's own reason,
// and everything else is Default.
TEST_F(IAPRewardsUIFlowControllerTest, AFailureOfTheStartedPurchaseShowsTheErrorOfItsKind) {
    struct Case {
        const char* name;
        const char* product;
        EPurchaseFailureReason reason;
        bool owned;
        bool online;
        EIapErrorKind expected;
    };
    const Case cases[] = {
        {"cancelled, even offline", "hard_80", EPurchaseFailureReason::UserCancelled, false, false,
         EIapErrorKind::UserCancelled},
        {"an owned non-consumable", "no_ads", EPurchaseFailureReason::DuplicateTransaction, true, false,
         EIapErrorKind::HasReceipt},
        {"offline", "hard_80", EPurchaseFailureReason::PaymentDeclined, false, false,
         EIapErrorKind::NoInternet},
        {"any other", "no_ads", EPurchaseFailureReason::Unknown, false, true, EIapErrorKind::Default},
    };
    for (const Case& c : cases) {
        // The rows share one game, so errors and ownership left by the previous row must be
        // cleared first.
        game.popups.errors.clear();
        store.owned.clear();
        if (c.owned) {
            store.owned[c.product] = true;
        }
        game.internet.reachable = c.online;
        // Each row needs its own start, because a failure of a product that was not started shows
        // no error.
        game.run.facade.InitializePurchase(c.product, "store");

        Fail(c.product, c.reason);

        EXPECT_FALSE(game.popups.loading) << c.name;
        EXPECT_EQ(game.popups.errors, (std::vector<EIapErrorKind>{c.expected})) << c.name;
    }
    // Pins the numbers behind the names, so renumbering these enum values fails here.
    EXPECT_EQ(static_cast<int>(EIapErrorKind::UserCancelled), 10);
    EXPECT_EQ(static_cast<int>(EIapErrorKind::HasReceipt), 20);
    EXPECT_EQ(static_cast<int>(EIapErrorKind::NoInternet), 30);
}

TEST_F(IAPRewardsUIFlowControllerTest, AFailureOfAProductNotStartedShowsNoError) {
    game.run.facade.InitializePurchase("hard_80", "store");

    Fail("no_ads", EPurchaseFailureReason::UserCancelled);

    // The failure belongs to no_ads while hard_80 is the purchase in progress, so the player is
    // told nothing.
    EXPECT_TRUE(game.popups.errors.empty());
    EXPECT_EQ(settings.GetInt("granted.Hard"), 0);
}

TEST_F(IAPRewardsUIFlowControllerTest,
       ADeferredOrderOrASilentStoreClosesTheLoadingAndALaterApprovalStillGrants) {
    game.run.facade.InitializePurchase("hard_80", "store");
    // A deferral is neither a success nor a failure, yet it must close the loading, since the
    // approval may come much later.
    store.PurchaseDeferred.Invoke("hard_80");
    EXPECT_FALSE(game.popups.loading);

    game.run.facade.InitializePurchase("hard_80", "store");
    // The two steps add up to the limit plus one second: the loading must still be open one second
    // before the limit and closed one second after it.
    game.run.stepper.StepSeconds(game.run.config.storeResponseTimeLimitSeconds - 1.0);
    EXPECT_TRUE(game.popups.loading);
    game.run.stepper.StepSeconds(2.0);
    EXPECT_FALSE(game.popups.loading);

    // The purchase has already timed out on screen, but the order still grants its 80 Hard and
    // shows its rewards.
    store.Deliver("hard_80", "T5");
    EXPECT_EQ(settings.GetInt("granted.Hard"), 80);
    EXPECT_EQ(game.view.shown.size(), 1u);
}

TEST_F(IAPRewardsUIFlowControllerTest, ARestoreThatDeliversNoAdsAgainShowsNoRewardsPopup) {
    int completed = 0;
    game.flow.IAPRewardsCompleted.Subscribe([&] { ++completed; });
    ASSERT_TRUE(game.run.facade.TryRestorePurchases("settings"));

    // No purchase of no_ads was started, so this delivery counts as restored: the flag is switched
    // on, but there is no popup and no completion.
    store.Deliver("no_ads", "T6");

    EXPECT_TRUE(game.noAds.IsNoAdsBought());
    EXPECT_TRUE(game.view.shown.empty());
    EXPECT_EQ(completed, 0);
}

}  // namespace
}  // namespace iap_game_tests
