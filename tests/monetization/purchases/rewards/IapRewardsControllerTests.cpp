// The saved stores behind the facade: pending purchases and rewards across runs, old and unreadable saved
// records, and the applied counts that keep a non-consumable from being applied twice.
#include "monetization/purchases/rewards/IapRewardsController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "monetization/purchases/registry/IAPPurchaseRegistry.h"
#include "support/LogCapture.h"
#include "support/SaveCountingStore.h"

namespace Quenby::Purchases::Rewards {
namespace {

// The product id is left unset, as the controller calls here take the id as their own argument.
ProductData Product(EProductType type) {
    ProductData product;
    product.ProductType = type;
    return product;
}

class IapRewardsControllerTest : public ::testing::Test {
protected:
    // One run's stores over the shared settings.
    struct Run {
        // Building a Run loads each store from the settings, so a new Run over the same settings
        // is what the next launch would see.
        explicit Run(platform::ISettingsStore& settings) : settings(settings) {
            // The handler holds this Run's address, so a Run must stay where it was built and not
            // be copied or moved.
            pendingRewards.Added.Subscribe([this](const PendingReward& reward) { added.push_back(reward); });
        }
        platform::ISettingsStore& settings;
        // The stores come before the controller because it is given references to all of them.
        PendingPurchasesDataManager pendingPurchases{settings};
        PendingRewardsDataManager pendingRewards{settings};
        AppliedPurchasesDataManager applied{settings};
        AppliedTransactionsLedger ledger{settings};
        brevok::IAPs::Registry::IAPPurchaseRegistry registry{settings};
        IapRewardsController controller{pendingPurchases, pendingRewards, applied,
                                        ledger,           registry,       settings};
        // Rewards announced during this run only. Those loaded from the settings are found in
        // pendingRewards instead.
        std::vector<PendingReward> added;
    };

    testing_support::SaveCountingStore settings;
};

TEST_F(IapRewardsControllerTest, APendingPurchaseSavedInOneRunGivesItsPlacementToTheNextRunsCompletion) {
    // A temporary Run, gone at the end of the line, so the next one can learn of the purchase only
    // from the settings.
    Run(settings).controller.ProcessPurchaseStarted("gems", "store");
    Run next(settings);

    next.controller.ProcessPurchaseCompleted("gems", Product(EProductType::Consumable), {}, "", false);

    ASSERT_EQ(next.added.size(), 1u);
    // The completion itself names no placement; "store" can only come from the pending purchase
    // saved by the earlier run.
    EXPECT_EQ(next.added[0].Placement(), "store");
    EXPECT_TRUE(next.added[0].IsSuccessPurchasing());
    EXPECT_EQ(Run(settings).pendingRewards.PurchasesCount(), 1) << "saved";
}

// Entries are not merged by product, so each start needs its own finish, and the oldest goes
// first: "store" is removed and "minishop" stays.
TEST_F(IapRewardsControllerTest, StartingAProductTwiceKeepsTwoEntriesAndOneFinishRemovesTheFirst) {
    Run run(settings);
    run.controller.ProcessPurchaseStarted("gems", "store");
    run.controller.ProcessPurchaseStarted("gems", "minishop");

    // The last argument marks a restore, which does not end a purchase the player began, so both
    // entries remain.
    run.controller.ProcessPurchaseFinished("gems", "", true);
    EXPECT_EQ(run.pendingPurchases.Purchases().size(), 2u) << "a restore keeps them";
    run.controller.ProcessPurchaseFinished("gems", "", false);

    ASSERT_EQ(Run(settings).pendingPurchases.Purchases().size(), 1u);
    EXPECT_EQ(Run(settings).pendingPurchases.Purchases()[0].Placement(), "minishop");
}

// If the reward and the removal were saved separately, a stop between the two could lose the
// placement or leave a purchase open that was already rewarded.
TEST_F(IapRewardsControllerTest, ACompletionHandsItsPendingPurchaseToItsRewardInOneCommit) {
    Run run(settings);
    run.controller.ProcessPurchaseStarted("gems", "store");
    run.controller.ProcessPurchaseStarted("gems", "minishop");
    std::vector<std::pair<size_t, int>> commits;  // pending purchases and rewards at each commit
    settings.onSave = [&] {
        // Loads a whole new Run at the moment of the commit, to see what a launch after a stop at
        // that point would find.
        Run saved(settings);
        commits.emplace_back(saved.pendingPurchases.Purchases().size(), saved.pendingRewards.PurchasesCount());
    };

    run.controller.ProcessPurchaseCompleted("gems", Product(EProductType::Consumable), {}, "", false);
    // The completion has already taken the "store" entry. The finish must notice this, or it would
    // remove "minishop", which belongs to the other purchase.
    run.controller.ProcessPurchaseFinished("gems", "", false);

    ASSERT_FALSE(commits.empty());
    // Two purchases were started, so after the first commit one is left and one reward is waiting.
    // A pair of 2 and 1, or 1 and 0, would mean a commit with only half of the change.
    EXPECT_EQ(commits.front(), (std::pair<size_t, int>{1u, 1})) << "the reward and the purchase's removal";
    ASSERT_EQ(Run(settings).pendingPurchases.Purchases().size(), 1u) << "the finish removes nothing more";
    EXPECT_EQ(Run(settings).pendingPurchases.Purchases()[0].Placement(), "minishop");
}

// Four calls leave three rewards. The second report for no_ads hits the applied count and causes
// the one warning. For gems the count goes from 0 to 1 at the first restore and stays there at the
// second, without a warning.
TEST_F(IapRewardsControllerTest, ANonConsumableIsAppliedOnceAndARestoredConsumableCountsOnlyFromZero) {
    testing_support::LogCapture log;
    Run run(settings);

    run.controller.ProcessPurchaseCompleted("no_ads", Product(EProductType::NonConsumable), {}, "", false);
    // A failure report also reaches the apply step, so the applied count has to stop it just as it
    // would a second completion.
    run.controller.ProcessPurchaseFailed("no_ads", Product(EProductType::NonConsumable), {}, "", false);
    run.controller.ProcessPurchaseCompleted("gems", Product(EProductType::Consumable), {}, "", true);
    run.controller.ProcessPurchaseCompleted("gems", Product(EProductType::Consumable), {}, "", true);

    EXPECT_EQ(run.added.size(), 3u);
    EXPECT_EQ(run.applied.GetPurchaseAppliedCount("no_ads"), 1);
    EXPECT_EQ(run.applied.GetPurchaseAppliedCount("gems"), 1);
    EXPECT_EQ(log.Warnings(),
              (std::vector<std::string>{
                  "IapRewardsController->ApplyPurchase: Product 'no_ads' was applied earlier!"}));
}

TEST_F(IapRewardsControllerTest, PendingRewardsSavedWithoutATransactionLoadAndUnreadableListsStartEmpty) {
    testing_support::LogCapture log;
    // This record has no transaction or quantity. It must load with an empty transaction and a
    // quantity of 1, so that rewards already waiting in a player's save are not lost.
    settings.SetString(PendingRewardsDataManager::SaveKey,
                       R"({"_items":[{"_productId":"gems","_placement":"store","_isSuccessPurchasing":true,)"
                       R"("_isRestoring":false}]})");
    settings.SetString(PendingPurchasesDataManager::SaveKey, "{not json");
    // Readable JSON with a number where the product id should be text, so the ledger is rejected
    // for its content, while the list above is rejected for its syntax.
    settings.SetString(AppliedTransactionsLedger::SaveKey, R"({"Items":[{"_productId":1}]})");

    Run run(settings);

    ASSERT_EQ(run.pendingRewards.PurchasesCount(), 1);
    EXPECT_EQ(run.pendingRewards.GetPurchase(0).ProductId(), "gems");
    EXPECT_TRUE(run.pendingRewards.GetPurchase(0).IsSuccessPurchasing());
    EXPECT_EQ(run.pendingRewards.GetPurchase(0).TransactionId(), "");
    EXPECT_EQ(run.pendingRewards.GetPurchase(0).Quantity(), 1);
    EXPECT_TRUE(run.pendingPurchases.Purchases().empty());
    EXPECT_TRUE(run.ledger.Entries().empty());
    // One error for each of the two rejected lists; the pending rewards with missing fields load
    // without one.
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(IapRewardsControllerTest, CommitRewardSkipsTheGrantOfAnOrderTheLedgerHoldsAndCommitsOnce) {
    Run run(settings);
    // The quantity is 2 and not the usual 1, so the check at the end can tell a carried value from
    // a default.
    PaymentData payment{"gems", 2, "T9", "r", "", "S", false};
    run.controller.ProcessPurchaseStarted("gems", "store");
    run.controller.ProcessPurchaseCompleted("gems", Product(EProductType::Consumable), {}, "", false,
                                            &payment);
    // A copy, because the commit removes the entry from the list and the same reward is needed
    // again afterwards.
    const PendingReward reward = run.pendingRewards.GetPurchase(0);
    int grants = 0;
    const int savesBefore = settings.saves;

    EXPECT_TRUE(run.controller.CommitReward(reward, [&] { ++grants; }));
    // The grant, the removal and the records share a single save, so a stop cannot keep one
    // without the others.
    EXPECT_EQ(settings.saves, savesBefore + 1);
    // Puts the same reward back, as if its order had arrived again after the grant.
    run.pendingRewards.AddPurchase(reward, true);
    // False means that the grant was skipped: the ledger already holds gems with T9, so the
    // callback is not run and grants stays at 1.
    EXPECT_FALSE(run.controller.CommitReward(reward, [&] { ++grants; }));

    EXPECT_EQ(grants, 1);
    // The repeat is removed from the list even though nothing was granted; otherwise it would keep
    // waiting.
    EXPECT_EQ(run.pendingRewards.PurchasesCount(), 0);
    // The purchase is recorded once for the two commits, with the payment's quantity.
    ASSERT_EQ(run.registry.AllPurchaseRecords().size(), 1u);
    EXPECT_EQ(run.registry.AllPurchaseRecords()[0].Quantity(), 2);
}

}  // namespace
}  // namespace Quenby::Purchases::Rewards
