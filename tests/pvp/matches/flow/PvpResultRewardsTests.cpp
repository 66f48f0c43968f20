// The PvP result rewards: the drawn ranges, the win and lose snapshots, the win screen's base and
// multiplied grants, the lose screen's clamp, and a win without a PVP_LEVEL_WIN booster config.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "pvp/matches/config/PvpRewardsMetaConfigs.h"
#include "pvp/matches/flow/PvpLevelResultRewardsProvider.h"
#include "pvp/matches/flow/PvpLevelRewardsController.h"
#include "pvp/matches/flow/PvpLoseScreenController.h"
#include "pvp/matches/flow/PvpResultsRig.h"
#include "pvp/matches/flow/PvpWinScreenController.h"
#include "pvp/matches/random/PvpRandom.h"
#include "support/LogCapture.h"

namespace brevok::Pvp {
namespace {

using project::Rewards::ERewardType;
using testing::PvpResultsRig;
using testing::Reward;

// A win snapshot with the ids the rig knows: two of its currencies and its one booster. A
// different spelling would not match them.
std::vector<project::Rewards::RewardEntityData> WinSnapshot(int soft, int stars, int boosters) {
    return {Reward(ERewardType::CURRENCY, "Soft", soft), Reward(ERewardType::CURRENCY, "PvpScores", stars),
            Reward(ERewardType::SKINS_BOOSTER, "booster_1", boosters)};
}

// Ranges are half open: (5, 8) gives 5, 6 and 7. Equal bounds would leave nothing to draw, so (5,
// 5) gives 5 itself. Negative ranges follow the same rule: (-6, -3) gives -6, -5 and -4.
TEST(PvpLevelRewardsControllerTest, ScoreRangesExcludeTheirUpperBound) {
    struct Case {
        glm::ivec2 win;
        glm::ivec2 lose;
        std::set<int> winScores;
        std::set<int> loseScores;
    };
    const Case cases[] = {
        {{5, 5}, {-6, -3}, {5}, {-6, -5, -4}},
        {{5, 8}, {3, 6}, {5, 6, 7}, {3, 4, 5}},
    };
    for (const Case& c : cases) {
        PvpResultsRig rig;
        PvpRewardsMetaConfigs configs;
        // In each argument the second pair is the score range under test.
        configs.SetBalance({{1.0f, 1.0f}, c.win}, {{1.0f, 1.0f}, c.lose});
        PvpRandom random = PvpRandom::FromTicks(0);
        PvpLevelRewardsController rewards(configs, random, rig.soft);

        std::set<int> wins;
        std::set<int> loses;
        // The sets must match exactly, so every value has to turn up. With three values and 300
        // draws a miss is practically impossible, and the fixed start of the generator makes the
        // result the same on each run.
        for (int i = 0; i < 300; ++i) {
            wins.insert(rewards.GetScoreForWin());
            loses.insert(rewards.GetScoreForLose());
        }

        EXPECT_EQ(wins, c.winScores) << c.win.x << ".." << c.win.y;
        EXPECT_EQ(loses, c.loseScores) << c.lose.x << ".." << c.lose.y;
    }
}

// A loss may be configured with negative or positive numbers. Both have to end as a negative
// amount in the snapshot, so a positive range can't turn a loss into a gain.
TEST(PvpLevelResultRewardsProviderTest, TheLossTakesTheAbsoluteValueWhicheverSignTheRangeHas) {
    for (const glm::ivec2 lose : {glm::ivec2{-6, -3}, glm::ivec2{3, 6}}) {
        PvpResultsRig rig;
        PvpRewardsMetaConfigs configs;
        configs.SetBalance({{1.0f, 1.0f}, {20, 31}}, {{1.0f, 1.0f}, lose});
        PvpRandom random = PvpRandom::FromTicks(0);
        PvpLevelRewardsController draws(configs, random, rig.soft);
        PvpLevelResultRewardsProvider provider(draws, rig.entities, rig.configurator);

        for (int i = 0; i < 50; ++i) {
            const auto rewards = provider.GetLoseRewards();

            // Soft and stars, in that order and with no booster entry. The size is asserted first
            // because the lines below index into the list.
            ASSERT_EQ(rewards.size(), 2u);
            EXPECT_EQ(rewards[0].RewardId, "Soft");
            EXPECT_EQ(rewards[1].RewardId, "PvpScores");
            // (-6, -3) draws -6..-4 and takes 4 to 6; (3, 6) draws 3..5 and takes 3 to 5.
            const int taken = -rewards[1].RewardAmount;
            // The amount is stored negative, so it is negated to read as stars taken: a draw of -4
            // is stored as -4 and takes 4, a draw of 3 is stored as -3 and takes 3.
            EXPECT_GE(taken, lose.x < 0 ? 4 : 3);
            EXPECT_LE(taken, lose.x < 0 ? 6 : 5);
        }
    }
}

TEST(PvpLevelResultRewardsProviderTest, AWinWithoutItsBoosterConfigPaysSoftAndStarsAndSaysSo) {
    for (const bool placed : {true, false}) {
        // Made before the provider so that it catches the provider's error, and made anew in each
        // pass so that lines from one pass can't satisfy the other.
        testing_support::LogCapture log;
        PvpResultsRig rig(placed);
        PvpRewardsMetaConfigs configs;
        configs.SetBalance({{1.0f, 1.0f}, {20, 31}}, {{1.0f, 1.0f}, {-15, -9}});
        PvpRandom random = PvpRandom::FromTicks(0);
        PvpLevelRewardsController draws(configs, random, rig.soft);
        PvpLevelResultRewardsProvider provider(draws, rig.entities, rig.configurator);
        // The provider draws once here, and the screen then reads this stored result. Asking the
        // provider again would draw other amounts.
        rig.snapshot.win = provider.GetWinRewards();
        PvpWinScreenController win(rig.snapshot, rig.currencies, rig.score, rig.configurator, rig.inventory,
                                   rig.services);
        win.Initialize();

        const PvpWinScreenController::RewardsData data = win.PrepareRewards();
        win.ApplyBaseRewards(data);

        ASSERT_EQ(rig.snapshot.win.size(), placed ? 3u : 2u);
        EXPECT_GE(data.Stars, 20);
        EXPECT_LT(data.Stars, 31);
        EXPECT_EQ(rig.Stars(), data.Stars);
        // Unlike missing stars, which throw in PrepareRewards, a missing booster reads as zero,
        // and nothing is added to the inventory.
        EXPECT_EQ(data.Boosters, placed ? 1 : 0);
        EXPECT_EQ(rig.inventory.added.size(), placed ? 1u : 0u);
        const auto errors = log.Errors();
        const bool reported = std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
            return line.find("missing booster config for placement PVP_LEVEL_WIN") != std::string::npos;
        });
        // Compared both ways: the line must appear without the placement and must be absent with
        // it.
        EXPECT_EQ(reported, !placed);
    }
}

// The multiplier covers the total, not an extra grant: with 3, soft goes from 100 to 300 by adding
// 200, and stars from 10 to 30 by adding 20.
TEST(PvpWinScreenControllerTest, AMultiplierGrantsOnlyTheDifferenceAndNoSecondBooster) {
    PvpResultsRig rig;
    rig.snapshot.win = WinSnapshot(100, 10, 1);
    PvpWinScreenController win(rig.snapshot, rig.currencies, rig.score, rig.configurator, rig.inventory,
                               rig.services);
    win.Initialize();

    // What each commit holds: a kill after either grant keeps it.
    std::vector<std::pair<double, int>> committed;
    // Notes both balances at the moment of each save, so the test sees what was stored and not
    // just what is in memory. It has to be set before the first grant.
    rig.store.onSave = [&] { committed.emplace_back(rig.Soft().Amount(), rig.Stars()); };
    const PvpWinScreenController::RewardsData base = win.PrepareRewards();
    win.ApplyBaseRewards(base);
    const double softAfterBase = rig.Soft().Amount();
    const int starsAfterBase = rig.Stars();
    ASSERT_FALSE(committed.empty());
    // Looks at the last save, which must hold soft and stars together. An earlier save with part
    // of the grant would be accepted.
    EXPECT_EQ(committed.back(), std::make_pair(100.0, 10));
    const PvpWinScreenController::RewardsData multiplied = win.ApplyMultiplierRewards(base, 3);
    EXPECT_EQ(committed.back(), std::make_pair(300.0, 30));

    EXPECT_EQ(base, (PvpWinScreenController::RewardsData{100, 10, 1}));
    EXPECT_EQ(softAfterBase, 100.0);
    EXPECT_EQ(starsAfterBase, 10);
    EXPECT_EQ(rig.Soft().Amount() - softAfterBase, 200.0);
    EXPECT_EQ(rig.Stars() - starsAfterBase, 20);
    // The returned data shows all three amounts multiplied, boosters included, but the inventory
    // below still has its single entry from the base grant.
    EXPECT_EQ(multiplied, (PvpWinScreenController::RewardsData{300, 30, 3}));
    EXPECT_EQ(rig.inventory.added, (std::vector<std::pair<std::string, int>>{{"booster_1", 1}}));
}

TEST(PvpWinScreenControllerTest, ASnapshotWithoutTheAskedRewardThrowsWithTheClassPrefix) {
    PvpResultsRig rig;
    rig.snapshot.win = {Reward(ERewardType::CURRENCY, "soft", 5)};
    PvpWinScreenController win(rig.snapshot, rig.currencies, rig.score, rig.configurator, rig.inventory,
                               rig.services);
    win.Initialize();

    // Caught by hand because the text is compared in full. FAIL covers the case where nothing is
    // thrown, and an exception of another type escapes and fails the test.
    try {
        (void)win.PrepareRewards();
        FAIL() << "no throw";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "PvpWinScreenController->GetRequiredRewardAmount: reward not found for type=CURRENCY, "
                     "id=PvpScores");
    }
}

TEST(PvpLoseScreenControllerTest, ALossNeverTakesMoreThanThePlayerHolds) {
    struct Case {
        int held;
        int drawn;
        int shown;
        int left;
    };
    // Holding 2 with a draw of -5, the screen shows -2 and leaves 0. Holding 10, the full 5 goes.
    // The last two have nothing to take: an empty balance, and a draw of zero.
    const Case cases[] = {{2, -5, -2, 0}, {10, -5, -5, 5}, {0, -3, 0, 0}, {5, 0, 0, 5}};
    for (const Case& c : cases) {
        PvpResultsRig rig;
        rig.score.Earn(c.held);
        rig.snapshot.lose = {Reward(ERewardType::CURRENCY, "Soft", 7),
                             Reward(ERewardType::CURRENCY, "PvpScores", c.drawn)};
        PvpLoseScreenController lose(rig.snapshot, rig.currencies, rig.score, rig.services);
        lose.Initialize();
        std::vector<int> announced;
        // Subscribed after the Earn above, so the list holds just what the loss announces.
        rig.score.AmountChanged.Subscribe([&](int amount) { announced.push_back(amount); });

        const PvpLoseScreenController::RewardsData data = lose.PrepareRewards();
        // A balance stops at zero, so -1 can't be mistaken for one: if ApplyRewards saved nothing,
        // the check at the end would see it.
        int committedStars = -1;
        rig.store.onSave = [&] { committedStars = rig.Stars(); };
        lose.ApplyRewards(data);

        EXPECT_EQ(data, (PvpLoseScreenController::RewardsData{7, c.shown})) << c.held << " " << c.drawn;
        EXPECT_EQ(rig.Stars(), c.left);
        EXPECT_EQ(rig.Soft().Amount(), 7.0);
        // Exactly one announcement, even when the loss takes nothing and the amount stays the
        // same.
        EXPECT_EQ(announced, std::vector<int>{c.left});
        EXPECT_EQ(committedStars, c.left);
    }
}

}  // namespace
}  // namespace brevok::Pvp

namespace brevok::Pvp {
namespace {

// Halves go to the even neighbour: 2.5 reads as 2 and 3.5 as 4. The loss works on the exact
// amount, not the rounded one: 2.5 - 1 = 1.5, which reads as 2, where 2 - 1 would have given 1.
TEST(PvpPlayerScoreControllerTest, TheScoreRoundsHalvesToEvenAndALossStopsAtZero) {
    struct Case {
        double held;
        int amount;
        int lose;
        int left;
    };
    const Case cases[] = {{2.5, 2, 1, 2}, {3.5, 4, 10, 0}, {7.0, 7, 0, 7}};
    for (const Case& c : cases) {
        testing::PvpResultsRig rig;
        // Earned on the currency itself to get half points into the balance, and before the
        // subscription, so that it isn't counted as an announcement.
        rig.score.Currency()->Earn(c.held);
        std::vector<int> announced;
        rig.score.AmountChanged.Subscribe([&](int amount) { announced.push_back(amount); });

        const int amount = rig.score.Amount();
        rig.score.Lose(c.lose);

        EXPECT_EQ(amount, c.amount) << c.held;
        EXPECT_EQ(rig.score.Amount(), c.left) << c.held;
        EXPECT_EQ(announced, std::vector<int>{c.left});
    }
}

}  // namespace
}  // namespace brevok::Pvp
