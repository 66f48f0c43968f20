/*
 * Checks how battle pass rewards become claimable, get paid and are recorded as claimed. The
 * fixture builds an unlocked rig with three levels and keeps a log of RewardsClaimed
 * announcements, which tests compare as short texts such as 2p. Points and premium decide what the
 * provider reports as claimable; the rewards service then grants it, saves, announces and shows a
 * popup. Several tests also count saves or restart from the committed store, because the grant and
 * its record must not come apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "quests/battle_pass/claims/BattlePassRewardClaimsFactory.h"
#include "quests/battle_pass/claims/BattlePassRewardsProvider.h"
#include "quests/battle_pass/claims/BattlePassRewardsService.h"
#include "quests/battle_pass/premium/BattlePassPremiumActivationService.h"
#include "quests/battle_pass/progress/BattlePassPointsService.h"
#include "quests/battle_pass/progress/BattlePassStateService.h"
#include "quests/battle_pass/support/BattlePassRig.h"
#include "support/LogCapture.h"

namespace {

using namespace brevok::BattlePass;
using battle_pass_tests::BattlePassRig;
using battle_pass_tests::CatalogSpec;
using project::Rewards::ERewardType;

// Three levels at 0, 100 and 250, an endless Soft 50 every 100 points past 250.
CatalogSpec ThreeLevels() {
    CatalogSpec spec;
    spec.thresholds = {0, 100, 250};
    spec.endlessPoints = 100;
    return spec;
}

// Turns a claim into its level and one letter, so level 2 on the premium track becomes 2p and the
// first endless reward after three levels becomes 4e. IsEndless is tested before Track because an
// endless claim carries a track value too and would otherwise read as f or p.
std::vector<std::string> Describe(const std::vector<BattlePassRewardClaim>& claims) {
    std::vector<std::string> described;
    for (const BattlePassRewardClaim& claim : claims) {
        described.push_back(std::to_string(claim.Level) + (claim.IsEndless                         ? "e"
                                                           : claim.Track == EBattlePassTrack::Free ? "f"
                                                                                                   : "p"));
    }
    return described;
}

class BattlePassClaimsTest : public ::testing::Test {
protected:
    BattlePassClaimsTest() : rig(ThreeLevels()) {
        rig.Start();
        rig.Unlock();
        // Subscribed after Start and Unlock, so the log holds just what a test itself causes. An
        // announcement with no claims is logged too, as an empty list.
        rig.Get<BattlePassRewardsService>().RewardsClaimed.Subscribe(
            [this](const std::vector<BattlePassRewardClaim>& claims, EBattlePassRewardClaimReason reason) {
                claimed.emplace_back(Describe(claims), reason);
            });
    }

    BattlePassRig rig;
    std::vector<std::pair<std::vector<std::string>, EBattlePassRewardClaimReason>> claimed;
};

TEST_F(BattlePassClaimsTest, ClaimAllTakesLevelsFreeFirstThenTheEndlessRewards) {
    rig.Get<BattlePassPremiumActivationService>().ActivatePremium();
    // The endless part is (550 - 250) / 100 = 3 rewards, numbered on from the last level as 4, 5
    // and 6. At 50 Soft apiece they add 150 to the 10 + 20 + 30 of the free track, which makes the
    // 210 shown in the popup.
    rig.Get<BattlePassPointsService>().SetPoints(550);
    const int soft = rig.Soft();
    const int hard = rig.Hard();

    rig.Get<BattlePassRewardsService>().ClaimAllAvailableRewards();

    // One announcement covers the whole batch. ASSERT is needed here, as the lines below index
    // into the list and must not run if it is empty.
    ASSERT_EQ(claimed.size(), 1u);
    EXPECT_EQ(claimed[0].first,
              (std::vector<std::string>{"1f", "1p", "2f", "2p", "3f", "3p", "4e", "5e", "6e"}));
    EXPECT_EQ(claimed[0].second, EBattlePassRewardClaimReason::ClaimAll);
    EXPECT_EQ(rig.Soft(), soft + 10 + 20 + 30 + 3 * 50);
    EXPECT_EQ(rig.Hard(), hard + 1 + 2 + 3);
    // Shown combined: one entry per currency, in the order first met.
    ASSERT_EQ(rig.popup.shown.size(), 1u);
    ASSERT_EQ(rig.popup.shown[0].rewards.size(), 2u);
    EXPECT_EQ(rig.popup.shown[0].rewards[0].RewardId, "Soft");
    EXPECT_EQ(rig.popup.shown[0].rewards[0].RewardAmount, 210);
    EXPECT_EQ(rig.popup.shown[0].rewards[1].RewardAmount, 6);
    EXPECT_FALSE(rig.Get<BattlePassRewardsProvider>().HasClaimableLevelRewards());
    EXPECT_FALSE(rig.Get<BattlePassRewardsProvider>().IsEndlessRewardClaimable());
}

// A kill right after the grant (while its popup shows) restarts from the one commit that held the
// rewards and the claimed record together: everything is paid once and nothing stays claimable.
TEST_F(BattlePassClaimsTest, TheGrantAndTheClaimedRecordAreOneCommitBeforeThePopup) {
    // Reaches the three levels but falls 90 short of the first endless reward at 350, so the grant
    // is 10 + 20 + 30 = 60 Soft.
    rig.Get<BattlePassPointsService>().SetPoints(260);
    const int soft = rig.Soft();
    // Read after SetPoints, so that a save made by the points change is not counted with those of
    // the claim.
    const int saves = rig.store.saves;
    // Keeps the popup from completing, which shows that the save does not wait for the player to
    // close it.
    rig.popup.completeAtOnce = false;
    int commitsWhenAnnounced = -1;
    // Takes the save count at the moment of the announcement. A value of 1 proves the commit came
    // first; a later save would leave 0 here even though the final count matched.
    rig.Get<BattlePassRewardsService>().RewardsClaimed.Subscribe(
        [&](const auto&, EBattlePassRewardClaimReason) { commitsWhenAnnounced = rig.store.saves - saves; });

    rig.Get<BattlePassRewardsService>().ClaimAllAvailableRewards();

    EXPECT_EQ(commitsWhenAnnounced, 1);
    EXPECT_EQ(rig.store.saves, saves + 1);
    // Uses the same catalogue as the first run, since the stored claimed levels are judged against
    // its thresholds.
    BattlePassRig restarted(ThreeLevels(), rig.store.committed);
    restarted.Start();
    restarted.Unlock();
    EXPECT_EQ(restarted.Soft(), soft + 60);
    EXPECT_FALSE(restarted.Get<BattlePassRewardsProvider>().HasClaimableLevelRewards());
    EXPECT_EQ(restarted.Get<BattlePassStateService>().GetClaimedLevels(EBattlePassTrack::Free),
              (std::vector<int>{1, 2, 3}));
}

TEST_F(BattlePassClaimsTest, ARewardRefusedHalfWayGrantsAndRecordsNothing) {
    rig.Get<BattlePassPointsService>().SetPoints(100);
    const int soft = rig.Soft();
    const int saves = rig.store.saves;
    std::vector<BattlePassRewardClaim> claims =
        rig.Get<BattlePassRewardClaimsFactory>().CreateAllAvailableClaims();
    // Put last on purpose: the free claims of levels 1 and 2 stand before it and are payable by
    // themselves. A service that granted while walking the list would already have paid them when
    // it met this one.
    claims.push_back(
        {2, EBattlePassTrack::Premium, false, {ERewardType::SKINS_BOOSTER, "blue_booster", 0, nullptr}});
    testing_support::LogCapture log;

    EXPECT_TRUE(rig.Get<BattlePassRewardsService>().ClaimRewards(claims).empty());

    EXPECT_EQ(rig.Soft(), soft);
    EXPECT_EQ(rig.store.saves, saves);
    EXPECT_TRUE(rig.Get<BattlePassStateService>().GetClaimedLevels(EBattlePassTrack::Free).empty());
    // The refused batch leaves its good claims open, so the player can still collect them.
    EXPECT_TRUE(rig.Get<BattlePassRewardsProvider>().IsRewardClaimable(2, EBattlePassTrack::Free));
}

TEST_F(BattlePassClaimsTest, AClaimOfWhatIsNotClaimableGrantsNothingAndOpensNoPopup) {
    bool completed = false;

    // At 0 points level 2 is not reached, and without premium the reward of level 1 on that track
    // is locked. Both calls still announce an empty list, and the callback runs, so a caller
    // waiting on it is not left hanging.
    rig.Get<BattlePassRewardsService>().Claim(2, EBattlePassTrack::Free, [&] { completed = true; });
    rig.Get<BattlePassRewardsService>().Claim(1, EBattlePassTrack::Premium);

    ASSERT_EQ(claimed.size(), 2u);
    EXPECT_TRUE(claimed[0].first.empty());
    EXPECT_TRUE(completed);
    EXPECT_TRUE(rig.popup.shown.empty());
}

TEST_F(BattlePassClaimsTest, PremiumRewardsOfReachedLevelsUnlockWithPremium) {
    rig.Get<BattlePassPointsService>().SetPoints(100);
    auto& rewards = rig.Get<BattlePassRewardsProvider>();
    const int hard = rig.Hard();
    EXPECT_EQ(rewards.GetRewardState(2, EBattlePassTrack::Premium), EBattlePassRewardState::Locked);

    rig.Get<BattlePassPremiumActivationService>().ActivatePremium();

    EXPECT_EQ(rewards.GetRewardState(2, EBattlePassTrack::Premium), EBattlePassRewardState::Claimable);
    EXPECT_EQ(rewards.GetRewardState(3, EBattlePassTrack::Premium), EBattlePassRewardState::Locked);
    // Activation changes states but pays nothing; the reward has to be claimed separately.
    EXPECT_EQ(rig.Hard(), hard);
    rig.Get<BattlePassRewardsService>().Claim(2, EBattlePassTrack::Premium);
    EXPECT_EQ(rewards.GetRewardState(2, EBattlePassTrack::Premium), EBattlePassRewardState::Claimed);
    EXPECT_EQ(claimed.back().first, (std::vector<std::string>{"2p"}));
}

TEST_F(BattlePassClaimsTest, MarkingALevelTwiceStoresItOnce) {
    auto& state = rig.Get<BattlePassStateService>();
    // The endless entry raises a counter and its level 4 is not added to the free list, although
    // its track says Free. The repeated level 1 is stored once.
    const std::vector<BattlePassRewardClaim> claims{{1, EBattlePassTrack::Free, false, {}},
                                                    {1, EBattlePassTrack::Free, false, {}},
                                                    {4, EBattlePassTrack::Free, true, {}}};

    state.MarkRewardsClaimed(claims);

    EXPECT_EQ(state.GetClaimedLevels(EBattlePassTrack::Free), std::vector<int>{1});
    EXPECT_EQ(state.ClaimedEndlessRewardsCount(), 1);
}

}  // namespace
