/*
 * Checks how points turn into levels, progress bars and endless rewards, and how the stored record
 * survives saving, loading and damage. Tests put points in through the points service or the
 * trophy bridge, then read the result from the progress provider, the state service or the claims
 * factory. A season has to exist first, which is why most rigs are both started and unlocked; a
 * rig that is just started shows the state without a season.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "quests/battle_pass/claims/BattlePassRewardClaimsFactory.h"
#include "quests/battle_pass/claims/BattlePassRewardsService.h"
#include "quests/battle_pass/progress/BattlePassPointsService.h"
#include "quests/battle_pass/progress/BattlePassProgressProvider.h"
#include "quests/battle_pass/progress/BattlePassRuntimeRepository.h"
#include "quests/battle_pass/progress/BattlePassStateService.h"
#include "quests/battle_pass/progress/BattlePassTrophyRoadPointsBridge.h"
#include "quests/battle_pass/support/BattlePassRig.h"
#include "support/LogCapture.h"

namespace {

using namespace brevok::BattlePass;
using battle_pass_tests::BattlePassRig;
using battle_pass_tests::CatalogSpec;

TEST(BattlePassProgressTest, TheReachedLevelAndSegmentFollowThePoints) {
    BattlePassRig rig;
    rig.Start();
    rig.Unlock();
    auto& progress = rig.Get<BattlePassProgressProvider>();
    const struct {
        int points;
        int level;
        BattlePassProgressSegment segment;
    } cases[] = {
        {0, 1, {0, 100}},     {99, 1, {99, 100}}, {100, 2, {0, 150}},   {180, 2, {80, 150}},
        {449, 3, {199, 200}}, {450, 4, {0, 200}}, {900, 4, {200, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        rig.Get<BattlePassPointsService>().SetPoints(c.points);

        EXPECT_EQ(progress.GetReachedLevel(), c.level);
        EXPECT_EQ(progress.GetCurrentProgressSegment(), c.segment);
    }
}

TEST(BattlePassProgressTest, WithoutASeasonNothingIsReached) {
    BattlePassRig rig;
    rig.Start();

    EXPECT_FALSE(rig.Get<BattlePassStateService>().HasSeason());
    // Level 0 means no season, as level 1 is reached at 0 points once a season runs.
    EXPECT_EQ(rig.Get<BattlePassProgressProvider>().GetReachedLevel(), 0);
    EXPECT_FALSE(rig.Get<BattlePassProgressProvider>().IsLevelReached(1));
    // The first start leaves the empty record committed.
    BattlePassRuntimeData saved;
    EXPECT_TRUE(BattlePassRuntimeData::TryLoad(
        rig.store.CommittedString(BattlePassRuntimeRepository::SaveKey), saved));
    EXPECT_EQ(saved, BattlePassRuntimeData::Empty());
}

TEST(BattlePassProgressTest, TheEndlessBarStaysFullWhileARewardWaits) {
    BattlePassRig rig;
    rig.Start();
    rig.Unlock();
    // Lies 1000 - 450 = 550 past the last level: two endless rewards of 200 and 150 left over.
    // After one claim the other still waits and the bar stays full; after the second it falls to
    // the 150.
    rig.Get<BattlePassPointsService>().SetPoints(1000);
    auto& progress = rig.Get<BattlePassProgressProvider>();
    auto& rewards = rig.Get<BattlePassRewardsService>();
    rewards.ClaimEndlessReward();

    EXPECT_EQ(progress.GetCurrentProgressSegment(), (BattlePassProgressSegment{200, 200}));
    rewards.ClaimEndlessReward();
    EXPECT_EQ(progress.GetCurrentProgressSegment(), (BattlePassProgressSegment{150, 200}));
    EXPECT_EQ(rig.Get<BattlePassStateService>().ClaimedEndlessRewardsCount(), 2);
    // An empty list is the answer when nothing is due, so callers need no separate check.
    EXPECT_TRUE(rig.Get<BattlePassRewardClaimsFactory>().CreateEndlessClaim().empty());
}

TEST(BattlePassProgressTest, EndlessClaimsNumberOnPastTheLastLevel) {
    CatalogSpec spec;
    // The spec comes with thresholds of its own, and appending to them would break the even steps
    // of 100.
    spec.thresholds.clear();
    for (int i = 0; i < 30; ++i) {
        spec.thresholds.push_back(i * 100);
    }
    spec.endlessPoints = 100;
    BattlePassRig rig(spec);
    rig.Start();
    rig.Unlock();
    // Level 30 is at 2900, and 500 more points make five endless rewards. Two are claimed, so the
    // next number is 30 + 2 + 1 = 33.
    rig.Get<BattlePassPointsService>().SetPoints(2900 + 500);
    rig.Get<BattlePassRewardsService>().ClaimEndlessReward();
    rig.Get<BattlePassRewardsService>().ClaimEndlessReward();

    const auto claims = rig.Get<BattlePassRewardClaimsFactory>().CreateEndlessClaim();

    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].Level, 33);
    EXPECT_TRUE(claims[0].IsEndless);
}

TEST(BattlePassProgressTest, PointsOverSeveralLevelsAnnounceEachInOrder) {
    BattlePassRig rig;
    rig.Start();
    rig.Unlock();
    auto& points = rig.Get<BattlePassPointsService>();
    std::vector<std::pair<int, EBattlePassLevelUpSource>> reached;
    int changes = 0;
    points.LevelReached.Subscribe(
        [&](int level, EBattlePassLevelUpSource source) { reached.emplace_back(level, source); });
    points.PointsChanged.Subscribe([&] { ++changes; });

    // One call crosses 100 and 250. Levels are announced one by one and upwards, so a listener
    // sees no gap, while PointsChanged fires once for the whole addition.
    points.AddPoints(250);

    const std::vector<std::pair<int, EBattlePassLevelUpSource>> expected{{2, EBattlePassLevelUpSource::Earn},
                                                                         {3, EBattlePassLevelUpSource::Earn}};
    EXPECT_EQ(reached, expected);
    EXPECT_EQ(changes, 1);
}

TEST(BattlePassProgressTest, TrophyPointsCountOnlyWhileThePassIsAvailable) {
    BattlePassRig rig;
    rig.Start();
    int announced = 0;
    rig.Get<BattlePassTrophyRoadPointsBridge>().PointsAdded.Subscribe(
        [&](int points) { announced += points; });
    // Added before the unlock, so these 40 are dropped and not saved up for later: the total below
    // is 25 + 10 = 35.
    rig.AddTrophyPoints(40);
    rig.Unlock();

    rig.AddTrophyPoints(25);
    rig.AddTrophyPoints(10);

    EXPECT_EQ(rig.Get<BattlePassStateService>().Points(), 35);
    EXPECT_EQ(announced, 35);
}

TEST(BattlePassProgressTest, ARecordThatDoesNotParseStartsAfreshAndIsSaved) {
    testing_support::LogCapture log;
    // The text lacks its closing brace and holds a word where a number belongs. The capture above
    // is opened first so that it sees the error whenever the rig reports it.
    BattlePassRig rig({}, {{BattlePassRuntimeRepository::SaveKey, std::string("{\"Points\": \"many\"")}});

    rig.Start();

    EXPECT_EQ(log.Count(platform::LogLevel::Error, "battle_pass.runtime"), 1);
    EXPECT_FALSE(rig.Get<BattlePassStateService>().HasSeason());
    BattlePassRuntimeData saved;
    // The damaged text has been replaced by a record that loads, so the next start does not meet
    // the same error.
    EXPECT_TRUE(BattlePassRuntimeData::TryLoad(
        rig.store.CommittedString(BattlePassRuntimeRepository::SaveKey), saved));
    rig.Unlock();
    EXPECT_EQ(rig.Get<BattlePassStateService>().SeasonNumber(), 1);
}

TEST(BattlePassProgressTest, TheRecordSavesAndLoadsEveryMember) {
    // Each member gets a value that is neither zero nor empty, so one forgotten in Save or TryLoad
    // shows up in the comparison. Extend this list when the record gains a member.
    BattlePassRuntimeData data;
    data.SeasonDefinitionId = "bp";
    data.SeasonStartUtcTicks = 639'000'000'000'000'000;
    data.SeasonEndUtcTicks = 639'100'000'000'000'000;
    data.SeasonNumber = 3;
    data.Points = 180;
    data.IsPremiumActivated = true;
    data.ClaimedFreeTrackLevels = {2, 1};
    data.ClaimedPremiumTrackLevels = {1};
    data.ClaimedEndlessRewardsCount = 4;
    BattlePassRuntimeData loaded;

    ASSERT_TRUE(BattlePassRuntimeData::TryLoad(data.Save(), loaded));

    EXPECT_EQ(loaded, data);
    EXPECT_FALSE(BattlePassRuntimeData::TryLoad("[1, 2]", loaded));
    // One element of the wrong type rejects the whole record; the levels that did parse are not
    // kept alone.
    EXPECT_FALSE(BattlePassRuntimeData::TryLoad(R"({"ClaimedFreeTrackLevels": [1, "two"]})", loaded));
}

}  // namespace
