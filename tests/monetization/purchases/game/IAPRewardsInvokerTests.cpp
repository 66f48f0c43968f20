/*
 * Follows a delivered order from the scripted store to the player's balance: the facade queues a
 * pending reward, the invoker selects and converts its payouts, and the grant is committed
 * together with the reward's removal. Most tests build a GameRun over the fixture's settings and
 * store, start it, connect, begin a purchase and then deliver. They then read the granted totals,
 * the collector's batches, the Applied event and the pending list. SelectPayouts is also checked
 * directly, without a run.
 */
#include "monetization/purchases/game/IAPRewardsInvoker.h"

#include <gtest/gtest.h>

#include "monetization/purchases/game/IapGameFakes.h"

namespace iap_game_tests {
namespace {

using Quenby::Purchases::ProductData;
using Quenby::Purchases::ProductPayoutData;
using Quenby::Purchases::ProductPayoutsData;
using Quenby::Purchases::Rewards::PendingReward;

class IAPRewardsInvokerTest : public ::testing::Test {
protected:
    // Each test begins with one consumable and one non-consumable; tests that need another shape
    // add to or change store.products before they build their GameRun.
    IAPRewardsInvokerTest() {
        store.AddProduct("hard_80", EProductType::Consumable, EProductPayoutType::Currency, "Hard", 80.0);
        store.AddProduct("no_ads", EProductType::NonConsumable, EProductPayoutType::Item, "no_ads", 1.0);
    }

    // Both live in the fixture and so outlast each test's GameRun, which keeps using them until
    // its destructor has run. They also let one test pass saved state from one run to the next.
    testing_support::SaveCountingStore settings;
    purchases_tests::ScriptedStore store;
};

TEST_F(IAPRewardsInvokerTest, AFreshPurchaseGrantsOnceInOneCommitAndAnOrderDeliveredAgainGrantsNothing) {
    GameRun game(settings, store);
    game.Start();
    game.run.Connect();
    std::vector<std::vector<IapReward>> applied;
    game.invoker.Applied.Subscribe(
        [&](const PendingReward&, const std::vector<IapReward>& rewards) { applied.push_back(rewards); });
    ASSERT_TRUE(game.run.facade.InitializePurchase("hard_80", "store"));
    // Taken after the purchase has begun, so the saves made by starting it are not counted as the
    // grant's.
    const int savesBefore = settings.saves;

    store.Deliver("hard_80", "T1");
    // The same product and transaction again. A second grant would make the total 160 and add a
    // second collection.
    store.Deliver("hard_80", "T1");

    EXPECT_EQ(settings.GetInt("granted.Hard"), 80);
    ASSERT_EQ(game.game.collections.size(), 1u);
    EXPECT_EQ(game.game.collections[0].resourceType, "real");
    EXPECT_EQ(game.game.collections[0].resourceId, "hard_80");
    EXPECT_EQ(game.game.collections[0].placement, "store");
    // The event is raised once for two deliveries, so a listener that counts purchases does not
    // count the repeat.
    EXPECT_EQ(applied, (std::vector<std::vector<IapReward>>{{{EIapRewardKind::Currency, "Hard", 80}}}));
    EXPECT_EQ(game.run.pendingRewards.PurchasesCount(), 0);
    EXPECT_TRUE(game.run.ledger.Contains("hard_80", "T1"));
    // The grant's commit holds the pending reward's removal and the ledger entry.
    EXPECT_GE(settings.saves, savesBefore + 1);
}

// The choice depends on two flags and the product type. A fresh purchase carries everything, even
// during a restore. Without the fresh flag, a non-consumable carries only its Item payouts, a
// subscription carries nothing, and a consumable carries everything unless it is being restored,
// when it carries nothing.
TEST_F(IAPRewardsInvokerTest, ADeliveryCarriesOnlyThePayoutsItMay) {
    const auto product = [](const char* id, EProductType type) {
        ProductData data;
        data.ProductId = id;
        data.ProductType = type;
        return data;
    };
    const ProductData consumable = product("c", EProductType::Consumable);
    const ProductData nonConsumable = product("n", EProductType::NonConsumable);
    const ProductData subscription = product("s", EProductType::Subscription);
    ProductPayoutsData payouts;
    payouts.Payouts = {{EProductPayoutType::Item, "skin", 1.0, "skin_a"},
                       {EProductPayoutType::Currency, "Hard", 50.0, ""}};
    const std::vector<ProductPayoutData> all = payouts.Payouts;
    const std::vector<ProductPayoutData> itemsOnly = {payouts.Payouts[0]};
    struct Case {
        const char* name;
        bool fresh;
        bool restoring;
        // A reference to one of the products above, which must therefore stay alive as long as the
        // table.
        const ProductData& product;
        std::vector<ProductPayoutData> expected;
    };
    const Case cases[] = {
        {"fresh consumable", true, false, consumable, all},
        {"consumable from an earlier run", false, false, consumable, all},
        {"restored consumable", false, true, consumable, {}},
        {"fresh non-consumable during a restore", true, true, nonConsumable, all},
        {"restored non-consumable", false, true, nonConsumable, itemsOnly},
        {"non-consumable from an earlier run", false, false, nonConsumable, itemsOnly},
        {"restored subscription", false, true, subscription, {}},
        {"subscription from an earlier run", false, false, subscription, {}},
    };
    for (const Case& c : cases) {
        // The transaction is left empty because the rows vary only the product, the fresh flag and
        // the restoring flag.
        const PendingReward reward{c.product.ProductId, "", c.fresh, c.restoring, "", 1};
        const auto selected = brevok::IAPs::IAPRewardsInvoker::SelectPayouts(reward, c.product, payouts);
        // Must be an ASSERT: the loop below indexes expected by the size of selected, so unequal
        // sizes could read past its end.
        ASSERT_EQ(selected.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < selected.size(); ++i) {
            EXPECT_EQ(selected[i].SubType, c.expected[i].SubType) << c.name;
        }
    }
}

// no_ads has no amount to add up, so the collector is not called, but Applied still carries a
// NoAds reward with amount 0 for its listeners.
TEST_F(IAPRewardsInvokerTest, NoAdsSwitchesTheFlagWithoutTheCollectorAndStillReportsTheRecord) {
    GameRun game(settings, store);
    game.Start();
    game.run.Connect();
    std::vector<IapReward> applied;
    game.invoker.Applied.Subscribe(
        [&](const PendingReward&, const std::vector<IapReward>& rewards) { applied = rewards; });
    game.run.facade.InitializePurchase("no_ads", "store");

    store.Deliver("no_ads", "T9");

    EXPECT_TRUE(game.noAds.IsNoAdsBought());
    EXPECT_TRUE(game.game.collections.empty());
    EXPECT_EQ(applied, (std::vector<IapReward>{{EIapRewardKind::NoAds, "no_ads", 0}}));
}

TEST_F(IAPRewardsInvokerTest, APackWithNoAdsAndCurrencyCommitsBothInTheCollectorsOneCommit) {
    store.AddProduct("starter", EProductType::NonConsumable, EProductPayoutType::Item, "no_ads", 1.0);
    // Pushed behind the no_ads payout, so the pack holds the flag first and 300 Hard second.
    store.products["starter"].payouts.Payouts.push_back({EProductPayoutType::Currency, "Hard", 300.0, ""});
    GameRun game(settings, store);
    game.Start();
    game.run.Connect();
    game.run.facade.InitializePurchase("starter", "offer");
    // What the first commit after the delivery holds: a kill right after it keeps the whole grant.
    bool seen = false;
    // The -1 stays if no commit with Hard is seen, which keeps "never committed" apart from a
    // committed flag of 0.
    int committedFlag = -1;
    int committedHard = -1;
    settings.onSave = [&] {
        // Only the first commit that contains the currency is kept. If the flag were written after
        // the collector had saved, it would still read 0 here, although the final state would look
        // right.
        if (!seen && settings.GetInt("granted.Hard") > 0) {
            seen = true;
            committedFlag = settings.GetInt("adsBought");
            committedHard = settings.GetInt("granted.Hard");
        }
    };
    std::vector<bool> announced;
    game.noAds.NoAdsStateChanged.Subscribe([&](bool value) { announced.push_back(value); });

    store.Deliver("starter", "T7");

    EXPECT_EQ(committedHard, 300);
    EXPECT_EQ(committedFlag, 1);
    EXPECT_TRUE(game.noAds.IsNoAdsBought());
    // The flag is announced once and with true, even though it is written as part of a larger
    // grant.
    EXPECT_EQ(announced, std::vector<bool>{true});
}

TEST_F(IAPRewardsInvokerTest, ABadPayoutIsSkippedAndTheRewardStillConsumed) {
    // The product now pays 80 Hard and 2.5 Hard. Only the whole quantity converts, so the total is
    // 80 and not 82.
    store.products["hard_80"].payouts.Payouts.push_back({EProductPayoutType::Currency, "Hard", 2.5, ""});
    GameRun game(settings, store);
    game.Start();
    game.run.Connect();
    game.run.facade.InitializePurchase("hard_80", "store");

    store.Deliver("hard_80", "T2");

    EXPECT_EQ(settings.GetInt("granted.Hard"), 80);
    // The reward leaves the list in spite of the failed payout; if it stayed, it would still be
    // waiting on the next run.
    EXPECT_EQ(game.run.pendingRewards.PurchasesCount(), 0);
}

TEST_F(IAPRewardsInvokerTest, AtStartAPendingRewardWhoseProductIsGoneNoLongerBlocksTheOnesBehindIt) {
    {
        // An earlier run over the same settings. Its scope ends before the GameRun is built, so
        // only what it saved carries over.
        purchases_tests::PurchasesRun earlier(settings, store, false);
        // The store has no product "retired", and it is queued first so that it stands in front of
        // a reward that can be granted.
        earlier.pendingRewards.AddPurchase(PendingReward{"retired", "store", true, false, "T3", 1});
        earlier.pendingRewards.AddPurchase(PendingReward{"hard_80", "store", true, false, "T4", 1});
    }
    GameRun game(settings, store);
    game.Start();

    game.run.Connect();

    EXPECT_EQ(settings.GetInt("granted.Hard"), 80);
    // The reward that could not be resolved is kept rather than dropped; only the one behind it
    // was consumed.
    ASSERT_EQ(game.run.pendingRewards.PurchasesCount(), 1);
    EXPECT_EQ(game.run.pendingRewards.GetPurchase(0).ProductId(), "retired");
}

}  // namespace
}  // namespace iap_game_tests
