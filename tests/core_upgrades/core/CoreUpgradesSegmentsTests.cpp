// Rank rewards past the listed ranks and the rank bar cut into segments.
#include <gtest/gtest.h>

#include <sstream>

#include "core_upgrades/core/rewards/CoreUpgradesProgressBarDataFactory.h"
#include "core_upgrades/core/rewards/CoreUpgradesRewardFactory.h"
#include "core_upgrades/core/rewards/CoreUpgradesRewardsProvider.h"
#include "core_upgrades/core/support/CoreUpgradesRig.h"
#include "support/LogCapture.h"

namespace core_upgrades_testing {
namespace {

using brevok::CoreUpgrades::CoreUpgradesProgressBarDataFactory;
using brevok::CoreUpgrades::CoreUpgradesProgressBarSegmentData;
using brevok::CoreUpgrades::CoreUpgradesRewardFactory;
using brevok::CoreUpgrades::CoreUpgradesRewardsProvider;
using brevok::CoreUpgrades::ECoreUpgradesProgressBarSegmentType;

// "from->to TYPE reward last" per segment, the reward as its amount.
std::string Describe(const std::vector<CoreUpgradesProgressBarSegmentData>& segments) {
    // A segment reads like "0:4->5 R Soft50; ": stage 0, ranks 4 to 5, ready to collect, 50 Soft.
    // The closing "; " follows the last segment too, so expected strings must end with it.
    std::ostringstream text;
    for (const auto& segment : segments) {
        text << segment.StageNumber << ":" << segment.FromRank << "->" << segment.ToRank << " ";
        switch (segment.SegmentType) {
            case ECoreUpgradesProgressBarSegmentType::COLLECTED:
                text << "C";
                break;
            case ECoreUpgradesProgressBarSegmentType::READY_TO_COLLECT:
                text << "R";
                break;
            case ECoreUpgradesProgressBarSegmentType::NOT_READY_TO_COLLECT:
                text << "N";
                break;
            default:
                // An unexpected type becomes a visible mismatch in the text instead of vanishing.
                text << "?";
        }
        // A segment without a reward prints nothing here, which is how the tests tell a plain cut
        // from a paying one.
        if (segment.RewardData) {
            text << " " << segment.RewardData->RewardId << segment.RewardData->RewardAmount;
        }
        if (segment.IsLastSegmentInStage) {
            text << " last";
        }
        text << "; ";
    }
    return text.str();
}

struct SegmentsRig {
    SegmentsRig(int m, std::vector<int> rewards, std::vector<int> cycle)
        : rig(MakeConfig(m, std::move(rewards), std::move(cycle))) {
        // At levels 1, 1, 1 the start-up levelling has nothing to raise. The ranks under test are
        // passed to Segments() directly and do not come from these levels.
        rig.SetLevels(1, 1, 1);
        rig.Build();
    }
    // Turns the factory's output parameter into a return value, starting from an empty list on
    // each call.
    std::vector<CoreUpgradesProgressBarSegmentData> Segments(int collected, int current) {
        std::vector<CoreUpgradesProgressBarSegmentData> segments;
        bar.CreateAllSegments(collected, current, segments);
        return segments;
    }

    // Declaration order matters: the provider takes the rig's wrapper, the reward factory takes
    // the provider, and the bar factory takes both the provider and the reward factory.
    CoreUpgradesRig rig;
    CoreUpgradesRewardsProvider provider{rig.wrapper};
    CoreUpgradesRewardFactory rewards{rig.entities, provider};
    CoreUpgradesProgressBarDataFactory bar{rig.ranks, *rig.tracker, rewards, provider};
};

TEST(CoreUpgradesSegmentsTest, TheBarIsCutAtTheCollectedRankTheCurrentRankAndEveryReward) {
    SegmentsRig bar(5, {5, 15}, {5, 10});

    // Stage 0 is cut at 4 (collected), 5 (a reward), 7 (current) and 15 (its end). A reward
    // belongs to the segment that ends on its rank, so 5->7 has none.
    const auto segments = bar.Segments(4, 7);

    EXPECT_EQ(Describe(segments),
              "0:0->4 C; 0:4->5 R Soft50; 0:5->7 R; 0:7->15 N Soft150 last; "
              "1:15->20 N Hard5; 1:20->25 N Hard10; 1:25->30 N Hard5 last; "
              "2:30->35 N Hard10; 2:35->40 N Hard5; 2:40->45 N Hard10 last; ");
    // Progress is measured within the segment's own stage of 15 ranks, so it starts again at 0 at
    // rank 15 and reaches 1 at rank 30.
    EXPECT_FLOAT_EQ(segments[1].FromProgress, 4.0f / 15.0f);
    EXPECT_FLOAT_EQ(segments[1].ToProgress, 5.0f / 15.0f);
    EXPECT_FLOAT_EQ(segments[4].FromProgress, 0.0f);
    EXPECT_FLOAT_EQ(segments[6].ToProgress, 1.0f);
}

TEST(CoreUpgradesSegmentsTest, EarlierStagesAndEqualRanks) {
    struct Case {
        const char* name;
        int collected;
        int current;
        const char* expected;
    };
    // When both ranks are 7 they make a single cut and no empty segment. At rank 52 the bar grows
    // past its usual three stages to include stage 3, and the reward at 55 is not ready because
    // its rank has not been reached.
    const Case cases[] = {
        {"collected equals current: nothing ready", 7, 7,
         "0:0->5 C Soft50; 0:5->7 C; 0:7->15 N Soft150 last; 1:15->20 N Hard5; 1:20->25 N Hard10; "
         "1:25->30 N Hard5 last; 2:30->35 N Hard10; 2:35->40 N Hard5; 2:40->45 N Hard10 last; "},
        {"the current rank three stages on: every stage up to the current one", 3, 52,
         "0:0->3 C; 0:3->5 R Soft50; 0:5->15 R Soft150 last; 1:15->20 R Hard5; 1:20->25 R Hard10; "
         "1:25->30 R Hard5 last; 2:30->35 R Hard10; 2:35->40 R Hard5; 2:40->45 R Hard10 last; "
         "3:45->50 R Hard5; 3:50->52 R; 3:52->55 N Hard10; 3:55->60 N Hard5 last; "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SegmentsRig bar(5, {5, 15}, {5, 10});
        EXPECT_EQ(Describe(bar.Segments(c.collected, c.current)), c.expected);
    }
}

TEST(CoreUpgradesSegmentsTest, CycleRanksFollowTheLastListedRank) {
    SegmentsRig bar(5, {5, 15}, {5, 10});
    const CoreUpgradesRewardsProvider& provider = bar.provider;

    EXPECT_EQ(provider.MaxRank(), 15);
    EXPECT_EQ(provider.CycleSize(), 10);
    struct Case {
        int rank;
        bool cycled;
        int cycleRank;
        bool hasReward;
    };
    // Cycle ranks run from 1 to 10 and never hit 0: rank 25 is 10 past the last listed rank and
    // maps to 10, and rank 26 starts again at 1. Rank 15 itself still belongs to the listed
    // rewards.
    const Case cases[] = {
        {15, false, 0, true}, {16, true, 1, false}, {20, true, 5, true},   {25, true, 10, true},
        {26, true, 1, false}, {35, true, 10, true}, {14, false, 0, false}, {5, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        EXPECT_EQ(provider.IsCycledRank(c.rank), c.cycled);
        // The cycle rank is asked for only past the last listed rank, as it has no meaning before
        // that.
        if (c.cycled) {
            EXPECT_EQ(provider.GetCycledRank(c.rank), c.cycleRank);
        }
        EXPECT_EQ(provider.HasRewardAtRank(c.rank), c.hasReward);
    }
    CoreUpgradesRewardData reward;
    ASSERT_TRUE(provider.TryGetRewardData(15, reward));
    EXPECT_EQ(reward.RewardId(), "Soft");
    ASSERT_TRUE(provider.TryGetRewardData(25, reward));
    EXPECT_EQ(reward.RewardId(), "Hard");
    // The data returned is the cycle entry itself, so it reports its own rank 10 and not the 25
    // that was asked for.
    EXPECT_EQ(reward.Rank(), 10);
}

TEST(CoreUpgradesSegmentsTest, WithoutCycleRewardsNothingPastTheLastListedRank) {
    SegmentsRig bar(5, {5, 15}, {});

    for (int rank = 16; rank <= 60; ++rank) {
        EXPECT_FALSE(bar.provider.HasRewardAtRank(rank)) << rank;
    }
    // Stages 1 and 2 are still drawn without rewards, each as one uncut segment.
    EXPECT_EQ(Describe(bar.Segments(0, 0)),
              "0:0->5 N Soft50; 0:5->15 N Soft150 last; 1:15->30 N last; 2:30->45 N last; ");
}

TEST(CoreUpgradesSegmentsTest, NoLevelsPerStageGiveNoSegments) {
    SegmentsRig bar(0, {5, 15}, {5, 10});

    // Both ways in are checked: the one given explicit ranks and the one that takes none.
    EXPECT_TRUE(bar.Segments(0, 0).empty());
    EXPECT_TRUE(bar.bar.CreateProgressBarData().empty());
}

TEST(CoreUpgradesSegmentsTest, ARewardThatDoesNotParseIsLoggedAndLeavesItsSegmentWithout) {
    SegmentsRig bar(5, {}, {});
    // Works on a copy of the remote data and puts a whole new config into the rig, because the
    // rig's constructor takes only ranks and cannot name a currency.
    brevok::CoreUpgrades::CoreUpgradesRemoteConfigData data = bar.rig.config.RemoteConfigData();
    data.SetupRewards({CoreUpgradesRewardData(5, project::Rewards::ERewardType::CURRENCY, "Gems", 3),
                       CoreUpgradesRewardData(15, project::Rewards::ERewardType::CURRENCY, "Hard", 4)});
    bar.rig.config = brevok::CoreUpgrades::CoreUpgradesConfig(bar.rig.config.UpgradeTypes(), "",
                                                              ECoreUpgradesAdsMode::NEVER, data);
    // A new provider and new factories are built after the config is replaced, so none of those
    // made for the empty lists take part.
    CoreUpgradesRewardsProvider provider{bar.rig.wrapper};
    CoreUpgradesRewardFactory rewards{bar.rig.entities, provider};
    CoreUpgradesProgressBarDataFactory factory{bar.rig.ranks, *bar.rig.tracker, rewards, provider};
    testing_support::LogCapture log;

    std::vector<CoreUpgradesProgressBarSegmentData> segments;
    // Only stage 0 is built, so the reward at rank 5 is tried once and the single log entry
    // expected below holds.
    factory.CreateSegmentsForStage(0, 0, 0, segments);

    // The bar is still cut at rank 5 although its reward is missing, and the reward at 15 is
    // unaffected.
    EXPECT_EQ(Describe(segments), "0:0->5 N; 0:5->15 N Hard4 last; ");
    EXPECT_EQ(log.Count(platform::LogLevel::Error,
                        "CoreUpgradesRewardFactory->TryCreateRewardData: Failed to parse reward for rank 5"),
              1);
}

}  // namespace
}  // namespace core_upgrades_testing
