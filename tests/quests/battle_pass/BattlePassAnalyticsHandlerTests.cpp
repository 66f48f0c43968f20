/*
 * Drives the battle pass through a rig and checks the analytics events that come out. A test moves
 * points, buys, claims or raises the screen signal, then compares the recorded battle_pass_action
 * events, flattened to text, with a list in exact order. Unlock sends an event of its own, so an
 * expected list begins with unlock/feature_unlock/1 unless an earlier run on the same stored data
 * has already sent it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quests/battle_pass/analytics/BattlePassAnalyticsStorage.h"
#include "quests/battle_pass/claims/BattlePassRewardsService.h"
#include "quests/battle_pass/premium/BattlePassLevelPurchaseService.h"
#include "quests/battle_pass/premium/BattlePassPremiumPurchaseService.h"
#include "quests/battle_pass/progress/BattlePassPointsService.h"
#include "quests/battle_pass/season/BattlePassSeasonChangeService.h"
#include "quests/battle_pass/support/BattlePassRig.h"

namespace {

using namespace brevok::BattlePass;
using battle_pass_tests::BattlePassRig;
using battle_pass_tests::CatalogSpec;

// "action/source/level" of every battle_pass_action sent, and the actions of the premium offer.
class BattlePassAnalyticsHandlerTest : public ::testing::Test {
protected:
    // Keeps the order of sending, so a comparison pins the sequence as well as the content.
    std::vector<std::string> Actions(BattlePassRig& rig) const {
        std::vector<std::string> actions;
        for (const auto& event : rig.economy.analytics.wrapper.Named("battle_pass_action")) {
            actions.push_back(event.parameters.at("action") + "/" + event.parameters.at("source") + "/" +
                              event.parameters.at("battle_pass_level"));
        }
        return actions;
    }
    std::vector<std::string> Offers(BattlePassRig& rig) const {
        std::vector<std::string> actions;
        for (const auto& event : rig.economy.analytics.wrapper.Named("offer")) {
            // A wrong id is recorded as a failure without stopping the loop, so the action still
            // joins the list and the later comparison stays readable.
            EXPECT_EQ(event.parameters.at("offer_id"), "battle_pass_premium");
            actions.push_back(event.parameters.at("action"));
        }
        return actions;
    }
};

TEST_F(BattlePassAnalyticsHandlerTest, TheUnlockIsSentOncePerDevice) {
    BattlePassRig rig;
    rig.Start();
    rig.Unlock();
    rig.utc.Set(2026, 5, 1);
    // Level 1 needs 0 points, so its free reward is still waiting when the season changes. The
    // change pays it, which gives the claim_reward/season_end/1 event expected below.
    BattlePassSeasonChangeResult result;
    ASSERT_TRUE(rig.Get<BattlePassSeasonChangeService>().TryChangeSeason(rig.utc.now, result));

    // Starts from what the first rig committed, the sent mark included, so this second Unlock has
    // nothing to send.
    BattlePassRig restarted({}, rig.store.committed);
    restarted.Start();
    restarted.Unlock();

    EXPECT_EQ(Actions(rig),
              (std::vector<std::string>{"unlock/feature_unlock/1", "claim_reward/season_end/1"}));
    EXPECT_EQ(rig.store.CommittedInt(BattlePassAnalyticsStorage::UnlockSentKey), 1);
    EXPECT_TRUE(Actions(restarted).empty());
}

TEST_F(BattlePassAnalyticsHandlerTest, ABoughtLevelIsSentAsHardAndFurtherLevelsAsPoints) {
    CatalogSpec spec;
    spec.thresholds = {0, 100, 250, 300};
    BattlePassRig rig(spec);
    rig.Start();
    rig.Unlock();
    // SetPoints passes level 2 at 100 without a level_up event. Buying level 3 adds its span, 250
    // - 100 = 150, and 180 + 150 = 330 also passes 300, so level 4 follows with the source points.
    rig.Get<BattlePassPointsService>().SetPoints(180);

    ASSERT_TRUE(rig.Get<BattlePassLevelPurchaseService>().TryBuyNextLevel());

    EXPECT_EQ(Actions(rig),
              (std::vector<std::string>{"unlock/feature_unlock/1", "level_up/hard/3", "level_up/points/4"}));
    const auto events = rig.economy.analytics.wrapper.Named("battle_pass_action");
    EXPECT_EQ(events.back().parameters.at("points_total"), "330");
    EXPECT_EQ(events.back().parameters.at("season_num"), "1");
}

TEST_F(BattlePassAnalyticsHandlerTest, OpeningSendsOpenAndTheOfferShowOnlyWhileAvailable) {
    BattlePassRig rig;
    rig.Start();
    // With false as its first argument the signal sends neither an open nor an offer event. The
    // same signal with true, after the unlock, sends both.
    rig.screen.ScreenOpenedForAnalytics.Invoke(false, 0, false, "icon");
    rig.Unlock();

    rig.screen.ScreenOpenedForAnalytics.Invoke(true, 1, false, "icon");
    rig.Get<BattlePassPremiumPurchaseService>().StartPurchase();
    rig.purchases.Complete("battle_pass_premium", "t1");

    EXPECT_EQ(Actions(rig), (std::vector<std::string>{"unlock/feature_unlock/1", "open/icon/1"}));
    EXPECT_EQ(Offers(rig), (std::vector<std::string>{"show", "click", "purchase"}));
}

TEST_F(BattlePassAnalyticsHandlerTest, ClaimAllSendsOneEventPerReward) {
    CatalogSpec spec;
    spec.thresholds = {0, 100, 250};
    BattlePassRig rig(spec);
    rig.Start();
    rig.Unlock();
    // Exactly 250 reaches level 3, since a threshold counts as reached at equality. Premium is
    // off, so one free reward per level is waiting.
    rig.Get<BattlePassPointsService>().SetPoints(250);

    rig.Get<BattlePassRewardsService>().ClaimAllAvailableRewards();

    EXPECT_EQ(Actions(rig),
              (std::vector<std::string>{"unlock/feature_unlock/1", "claim_reward/claim_all/1",
                                        "claim_reward/claim_all/2", "claim_reward/claim_all/3"}));
}

}  // namespace
