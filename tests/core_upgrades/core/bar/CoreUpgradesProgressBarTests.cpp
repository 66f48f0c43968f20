// The rank bar over the real model and reward grants: the order of what a sequence plays, a bar
// with no ranks, and a sequence cut off between a reward rank's fill and its grant.
#include <gtest/gtest.h>

#include "CoreUpgradesBarRig.h"

namespace core_upgrades_bar_testing {
namespace {

using ERT = project::Rewards::ERewardType;

// Five upgrades for each of three types make a stage of 15 ranks. The first two ranks are
// rewarded, so one short sequence has to grant twice.
const BarBalance TwoRewards{
    5, {{1, ERT::CURRENCY, "Soft", 25}, {2, ERT::CURRENCY, "Hard", 3}}, {{10, ERT::CURRENCY, "Soft", 5}}};
// Rank 15 closes the stage, so collecting it is followed by the move to the next one.
const BarBalance StageEnd{5,
                          {{5, ERT::CURRENCY, "Soft", 10}, {15, ERT::CURRENCY, "Hard", 2}},
                          {{5, ERT::CURRENCY, "Soft", 1}, {10, ERT::CURRENCY, "Hard", 1}}};
// The rewards stay in place, which shows that it is the zero alone that leaves the bar without
// ranks.
const BarBalance NoRanks{0, TwoRewards.rewards, TwoRewards.cycleRewards};

struct SequenceCase {
    const char* name;
    BarBalance balance;
    std::vector<int> levels;
    int collected;
    std::vector<std::string> expected;
    std::string badge;
    float fill;
};

// Googletest finds this by argument lookup and prints the case's name in a failure instead of its
// raw bytes.
void PrintTo(const SequenceCase& test, std::ostream* out) {
    *out << test.name;
}

class CoreUpgradesSequenceOrderTest : public CoreUpgradesBarFixture,
                                      public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(CoreUpgradesSequenceOrderTest, FillsGrantsShowsThePopupPunchesThenSlidesToTheNextStage) {
    const SequenceCase& test = GetParam();
    Model(test.balance, test.levels, test.collected);
    auto& bar = MakeBar();

    // The task is kept so that its completion can be checked: a sequence still running after the
    // 360 frames fails even if its log is already right.
    auto sequence = bar.UpdateDataAnimated();
    Play(6.0);

    EXPECT_TRUE(sequence.IsCompleted());
    EXPECT_EQ(log, test.expected);
    EXPECT_EQ(Badge(), test.badge);
    EXPECT_NEAR(Fill(), test.fill, 1e-3);
}

// Levels {2, 2, 1} are two upgrades above the start, so the fill stops at 2/15, logged as 0.13.
// Levels {6, 6, 6} are 15 upgrades: the grant comes at a full bar, then the fill slides to 0 while
// the badge keeps 15.
INSTANTIATE_TEST_SUITE_P(
    Bars, CoreUpgradesSequenceOrderTest,
    ::testing::Values(SequenceCase{"two rewarded ranks",
                                   TwoRewards,
                                   {2, 2, 1},
                                   0,
                                   {"grant 1 0.07", "popup Soft", "punch 1", "grant 2 0.13", "popup Hard",
                                    "punch 2"},
                                   "2",
                                   2.0f / 15.0f},
                      SequenceCase{"the stage's last reward",
                                   StageEnd,
                                   {6, 6, 6},
                                   14,
                                   {"grant 15 1.00", "popup Hard", "punch 15", "slide"},
                                   "15",
                                   0.0f},
                      SequenceCase{"nothing bought since", TwoRewards, {2, 2, 1}, 2, {}, "2", 2.0f / 15.0f},
                      SequenceCase{"no ranks per stage", NoRanks, {3, 1, 1}, -1, {}, "0", 0.0f}));

class CoreUpgradesProgressBarTest : public CoreUpgradesBarFixture {};

TEST_F(CoreUpgradesProgressBarTest,
       NoCommitHoldsARankWithoutItsRewardAndACutSequenceGrantsThatRankOnceOnReplay) {
    Model(TwoRewards, {2, 2, 1}, 0);
    (void)MakeBar().UpdateDataAnimated();
    // Cut off once the badge shows rank 2 and its reward is not yet granted.
    for (int frame = 0; frame < 600 && !(Badge() == "2" && Amount("Hard") < 13.0f); ++frame) {
        // One frame at a time, so the loop stops in the first frame where the badge has moved on
        // but Hard is still below 10 + 3. The limit of 600 frames ends the loop if that moment
        // does not come.
        Play(1.0 / 60.0);
    }
    ASSERT_EQ(Badge(), "2");
    // Copied before the replay, which goes on to commit to the same store.
    const int rankAtTheCut = CommittedRank();
    const float softAtTheCut = Committed("Currency_Soft");
    const float hardAtTheCut = Committed("Currency_Hard");

    // MakeBar destroys the running bar, and with it the first sequence, then builds a new one from
    // the committed rank 1.
    auto& replay = MakeBar();
    (void)replay.UpdateDataAnimated();
    Play(4.0);

    EXPECT_EQ(rankAtTheCut, 1);
    EXPECT_EQ(softAtTheCut, 125.0f);
    EXPECT_EQ(hardAtTheCut, 10.0f);
    EXPECT_EQ(CommittedRank(), 2);
    EXPECT_EQ(Committed("Currency_Soft"), 125.0f);
    EXPECT_EQ(Committed("Currency_Hard"), 13.0f);
    // One popup for rank 1 before the cut and one for rank 2 in the replay; granting rank 1 again
    // would make three.
    EXPECT_EQ(popups.shows, 2);
    for (const Commit& commit : commits) {
        SCOPED_TRACE(commit.rank);
        // Reads as "if rank 1 is held, so is its reward": 100 + 25 Soft. The next line does the
        // same for rank 2 with 10 + 3 Hard.
        EXPECT_TRUE(commit.rank < 1 || commit.soft >= 125.0f);
        EXPECT_TRUE(commit.rank < 2 || commit.hard >= 13.0f);
    }
}

}  // namespace
}  // namespace core_upgrades_bar_testing
