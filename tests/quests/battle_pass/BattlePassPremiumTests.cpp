/*
 * Checks the two ways to spend on a battle pass: buying the next level with Hard and buying
 * premium through the store. A level purchase moves currency and points together in one save. A
 * premium purchase runs through the purchase service and ends in an activation flag, while the
 * purchase registry keeps the payment so that a later start can apply what was missed. Tests
 * imitate restarts by building a second rig from the committed data of the first, so they depend
 * on what was saved rather than on memory.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "monetization/purchases/registry/IAPPurchaseRegistry.h"
#include "quests/battle_pass/claims/BattlePassRewardsProvider.h"
#include "quests/battle_pass/premium/BattlePassLevelPurchaseService.h"
#include "quests/battle_pass/premium/BattlePassPremiumActivationService.h"
#include "quests/battle_pass/premium/BattlePassPremiumProductProvider.h"
#include "quests/battle_pass/premium/BattlePassPremiumPurchaseService.h"
#include "quests/battle_pass/progress/BattlePassPointsService.h"
#include "quests/battle_pass/progress/BattlePassStateService.h"
#include "quests/battle_pass/season/BattlePassSeasonChangeService.h"
#include "quests/battle_pass/support/BattlePassRig.h"
#include "support/LogCapture.h"

namespace {

using namespace brevok::BattlePass;
using battle_pass_tests::BattlePassRig;
using battle_pass_tests::CatalogSpec;

// Costs line up with thresholds by position, and an entry is the price of getting to that level:
// moving from level 2 to level 3 costs 6. The last step is just 50 points wide, so buying level 3
// from the middle of level 2 can run on into level 4.
CatalogSpec BuyingSpec() {
    CatalogSpec spec;
    spec.thresholds = {0, 100, 250, 300};
    spec.hardCosts = {0, 3, 6, 9};
    return spec;
}

TEST(BattlePassLevelPurchaseTest, BuyingAddsTheWholeSpanOfTheNextLevel) {
    BattlePassRig rig(BuyingSpec());
    rig.Start();
    rig.Unlock();
    // Stands 80 points into level 2. The purchase adds the full 250 - 100 = 150 and not the
    // missing 70, so the 80 are kept: 180 + 150 = 330.
    rig.Get<BattlePassPointsService>().SetPoints(180);
    std::vector<std::pair<int, EBattlePassLevelUpSource>> reached;
    rig.Get<BattlePassPointsService>().LevelReached.Subscribe(
        [&](int level, EBattlePassLevelUpSource source) { reached.emplace_back(level, source); });
    std::vector<std::pair<int, int>> purchased;
    rig.Get<BattlePassLevelPurchaseService>().LevelPurchased.Subscribe(
        [&](int level, int cost) { purchased.emplace_back(level, cost); });
    const int saves = rig.store.saves;

    ASSERT_TRUE(rig.Get<BattlePassLevelPurchaseService>().TryBuyNextLevel());

    EXPECT_EQ(rig.Get<BattlePassStateService>().Points(), 330);
    // The paid level is marked Buy, while level 4, passed at 300 by the points carried over, is
    // marked Earn. LevelPurchased reports the paid level alone.
    const std::vector<std::pair<int, EBattlePassLevelUpSource>> expected{{3, EBattlePassLevelUpSource::Buy},
                                                                         {4, EBattlePassLevelUpSource::Earn}};
    EXPECT_EQ(reached, expected);
    EXPECT_EQ(purchased, (std::vector<std::pair<int, int>>{{3, 6}}));
    // The rig starts with 10 Hard and the price was 6.
    EXPECT_EQ(rig.Hard(), 4);
    // The "Hard" and the points went out in one commit: a restart from it has both.
    EXPECT_EQ(rig.store.saves, saves + 1);
    BattlePassRig restarted(BuyingSpec(), rig.store.committed);
    // No Unlock is needed here: the season and its points come back from the stored record at
    // Start.
    restarted.Start();
    EXPECT_EQ(restarted.Hard(), 4);
    EXPECT_EQ(restarted.Get<BattlePassStateService>().Points(), 330);
}

TEST(BattlePassLevelPurchaseTest, APurchaseNeedsTheLevelAndThePrice) {
    const struct {
        const char* name;
        int points;
        int hard;
        bool bought;
        int hardAfter;
    } cases[] = {
        {"at the last level", 300, 10, false, 10},
        {"short of Hard", 0, 2, false, 2},
        {"with exactly the price", 0, 3, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BattlePassRig rig(BuyingSpec());
        rig.Start();
        rig.Unlock();
        rig.Get<BattlePassPointsService>().SetPoints(c.points);
        auto* hard = rig.economy.Get<Quenby::Currencies::CurrencyManager>().GetCurrency("Hard");
        // Brings the balance down to the amount the case asks for; for 3 Hard it spends 10 - 3 =
        // 7.
        hard->Spend(hard->Amount() - c.hard);

        EXPECT_EQ(rig.Get<BattlePassLevelPurchaseService>().TryBuyNextLevel(), c.bought);

        EXPECT_EQ(rig.Hard(), c.hardAfter);
        // The case that succeeds starts at 0 points, where the next level spans 100. A refusal
        // leaves points as well as Hard unchanged.
        EXPECT_EQ(rig.Get<BattlePassStateService>().Points(), c.bought ? c.points + 100 : c.points);
    }
}

class BattlePassPremiumTest : public ::testing::Test {
protected:
    // Call it once the rig is unlocked and before the purchase starts, because earlier signals are
    // not seen. The handlers write to the fixture, which outlives the rig local to a test.
    void Watch(BattlePassRig& rig) {
        auto& purchase = rig.Get<BattlePassPremiumPurchaseService>();
        purchase.PurchaseRequested.Subscribe([this] { events.push_back("requested"); });
        purchase.PurchaseStarted.Subscribe([this] { events.push_back("started"); });
        purchase.PurchaseCompleted.Subscribe([this] { events.push_back("completed"); });
        purchase.PurchaseFinished.Subscribe([this] { events.push_back("finished"); });
        rig.Get<BattlePassPremiumActivationService>().PremiumActivated.Subscribe([this] { ++activations; });
    }
    // What the store's library does on a completed payment before it announces it.
    static void Deliver(BattlePassRig& rig, const std::string& transactionId) {
        // Writes the payment to the registry without announcing or saving it. A test follows it
        // with Complete for the normal path, or with a bare save to leave the payment unheard.
        rig.economy.Get<brevok::IAPs::Registry::IAPPurchaseRegistry>().TryRegisterPurchase(
            {"battle_pass_premium", 1, transactionId, "", "", "", false});
    }

    std::vector<std::string> events;
    int activations = 0;
};

TEST_F(BattlePassPremiumTest, AFailedPurchaseOnlyFinishes) {
    BattlePassRig rig;
    rig.Start();
    rig.Unlock();
    Watch(rig);

    ASSERT_TRUE(rig.Get<BattlePassPremiumPurchaseService>().StartPurchase());
    // PurchaseFinished closes a purchase whatever its outcome, so code that must react to success
    // has to listen to PurchaseCompleted instead.
    rig.purchases.Fail("battle_pass_premium");

    EXPECT_EQ(events, (std::vector<std::string>{"requested", "started", "finished"}));
    EXPECT_FALSE(rig.Get<BattlePassStateService>().IsPremiumActivated());
}

TEST_F(BattlePassPremiumTest, ACompletedPurchaseActivatesPremiumOnce) {
    BattlePassRig rig;
    rig.Start();
    rig.Unlock();
    rig.Get<BattlePassPointsService>().SetPoints(100);
    Watch(rig);
    ASSERT_TRUE(rig.Get<BattlePassPremiumPurchaseService>().StartPurchase());

    // The registry entry comes before the announcement, as in a real payment. Both concern
    // transaction t1, and activations must still end at 1.
    Deliver(rig, "t1");
    // The id arrives in capitals here, so the service has to match it without regard to case.
    rig.purchases.Complete("BATTLE_PASS_PREMIUM", "t1");

    EXPECT_EQ(events, (std::vector<std::string>{"requested", "started", "completed", "finished"}));
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(rig.Get<BattlePassRewardsProvider>().GetRewardState(2, EBattlePassTrack::Premium),
              EBattlePassRewardState::Claimable);
    // With premium active a new purchase in the same season is refused.
    EXPECT_FALSE(rig.Get<BattlePassPremiumPurchaseService>().StartPurchase());
    testing_support::LogCapture log;
    BattlePassRig restarted({}, rig.store.committed);
    restarted.Start();
    EXPECT_TRUE(restarted.Get<BattlePassStateService>().IsPremiumActivated());
    // The flag was saved along with the payment, so the restart finds nothing left to apply.
    EXPECT_EQ(log.Count(platform::LogLevel::Info, "not yet applied"), 0);
}

// A premium paid where no battle-pass service heard it (before the main menu, or the game killed
// before the flag's save) is in the registry only; the next start applies it, once.
TEST_F(BattlePassPremiumTest, APaidPremiumTheServiceMissedActivatesAtTheNextStart) {
    BattlePassRig first;
    first.Start();
    first.Unlock();
    Deliver(first, "t1");
    // Stores the registry entry while the premium flag is still off, which is the state a kill at
    // that moment leaves behind.
    first.store.Save();

    // Opened before the second rig, so it covers both later starts. A count of 1 means the second
    // start applied the payment and the third found it done.
    testing_support::LogCapture log;
    BattlePassRig second({}, first.store.committed);
    second.Start();
    EXPECT_TRUE(second.Get<BattlePassStateService>().IsPremiumActivated());
    // Nothing in the test saves the second rig, so the flag can reach this one only if Start
    // committed it.
    BattlePassRig third({}, second.store.committed);
    third.Start();

    EXPECT_TRUE(third.Get<BattlePassStateService>().IsPremiumActivated());
    EXPECT_EQ(log.Count(platform::LogLevel::Info, "not yet applied"), 1);
}

TEST_F(BattlePassPremiumTest, EverySeasonBuysItsOwnPremium) {
    BattlePassRig rig;
    rig.Start();
    rig.Unlock();
    Deliver(rig, "t1");
    rig.purchases.Complete("battle_pass_premium", "t1");
    rig.utc.Set(2026, 4, 20);

    BattlePassSeasonChangeResult result;
    // The new season clears the flag while t1 remains a past payment. The restart below checks
    // that the old transaction does not switch premium on again for season 2.
    ASSERT_TRUE(rig.Get<BattlePassSeasonChangeService>().TryChangeSeason(rig.utc.now, result));
    BattlePassRig restarted({}, rig.store.committed);
    restarted.Start();
    restarted.Unlock();
    EXPECT_FALSE(restarted.Get<BattlePassStateService>().IsPremiumActivated());
    EXPECT_TRUE(restarted.Get<BattlePassPremiumPurchaseService>().StartPurchase());
    // A new transaction id marks this as a separate payment, not a repeat of t1.
    Deliver(restarted, "t2");
    restarted.purchases.Complete("battle_pass_premium", "t2");

    EXPECT_EQ(restarted.Get<BattlePassStateService>().SeasonNumber(), 2);
    EXPECT_TRUE(restarted.Get<BattlePassStateService>().IsPremiumActivated());
}

TEST_F(BattlePassPremiumTest, AProductTheStoreLacksHasNoPrice) {
    BattlePassRig rig;
    rig.Start();
    rig.Unlock();
    Quenby::Purchases::ProductData product;

    EXPECT_FALSE(rig.Get<BattlePassPremiumProductProvider>().TryGetProduct(product));
    // GetProduct throws where TryGetProduct returns false, so callers that cannot be sure of the
    // product need the Try form. The cast to void marks the result as dropped on purpose.
    EXPECT_THROW((void)rig.Get<BattlePassPremiumProductProvider>().GetProduct(), std::logic_error);
    rig.purchases.products["battle_pass_premium"].LocalizedPriceText = "$4.99";
    // The same provider that failed above now succeeds, so a miss is not remembered and a product
    // that turns up late is still found.
    ASSERT_TRUE(rig.Get<BattlePassPremiumProductProvider>().TryGetProduct(product));
    EXPECT_EQ(product.LocalizedPriceText, "$4.99");
}

}  // namespace
