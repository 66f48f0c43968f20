// The gold rush in a battle: where the mines go, how the holders' scores grow, what a captured mine
// does, who decides the battle and what stopping gives back.
#include "battle_rules/objectives/gold_rush/GoldRushObjectiveRuntime.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "app/collections/ListHelper.h"
#include "battle/state/BattleClock.h"
#include "battle_rules/objectives/gold_rush/GoldMineView.h"
#include "battle_rules/objectives/gold_rush/GoldRushBattle.h"
#include "support/AllocationCounter.h"
#include "support/LogCapture.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

using app::PlayerType;
using gold_rush_testing::Config;
using gold_rush_testing::GoldRushBattle;
using gold_rush_testing::Site;

TEST(GoldRushObjectiveRuntimeTest, MinesGoOnNeutralBuildingsOnlyUpToTheCount) {
    struct Case {
        const char* Name;
        int MineCount;
        int Neutrals;
        int ExpectedMines;
    };
    const Case cases[] = {
        {"more neutrals than mines", 3, 5, 3},
        {"fewer neutrals than mines: one mine each", 3, 2, 2},
        {"no neutral", 3, 0, 0},
        {"no mine asked for", 0, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GoldRushBattle battle(Config(c.MineCount, 100.0f, 1.0f));
        std::vector<Site> sites = {{PlayerType::Player}, {PlayerType::Second}};
        for (int i = 0; i < c.Neutrals; ++i) {
            // The neutrals are added after the two owned sites, so their indices start at 2.
            sites.push_back({PlayerType::Neutral, 5, 1.0f});
        }
        battle.Play(sites);

        const std::vector<int> mines = battle.MineIndices();
        EXPECT_EQ(static_cast<int>(mines.size()), c.ExpectedMines);
        for (int index : mines) {
            EXPECT_EQ(battle.At(index).Owner(), PlayerType::Neutral);
            EXPECT_FALSE(battle.At(index).GetPopulation().CanSpawn()) << "a mine is locked";
            // An ASSERT, since a mine without a view should end the test here. Elsewhere the view
            // is dereferenced without a check.
            ASSERT_NE(battle.Runtime().MineViewOf(battle.At(index)), nullptr);
        }
        // Starting at 2 skips the owned buildings; of the neutrals, those without a mine must keep
        // producing. With five neutrals and three mines, two are checked here.
        for (int i = 2; i < static_cast<int>(sites.size()); ++i) {
            if (std::find(mines.begin(), mines.end(), i) == mines.end()) {
                EXPECT_TRUE(battle.At(i).GetPopulation().CanSpawn()) << "a neutral left alone produces";
            }
        }
        const GoldRushObjectiveSnapshot& snapshot = battle.Runtime().Snapshot();
        EXPECT_TRUE(snapshot.IsActive);
        EXPECT_FALSE(snapshot.IsCompleted);
        EXPECT_FLOAT_EQ(snapshot.TargetScore, 100.0f);
        std::vector<PlayerType> owners;
        // The order is recorded as well as the owners, because the comparison below is between
        // vectors.
        for (const auto& [owner, score] : *snapshot.Scores) {
            owners.push_back(owner);
            EXPECT_EQ(score, 0.0f);
        }
        std::vector<PlayerType> expected = {PlayerType::Player, PlayerType::Second};
        // The Neutral entry depends on neutral buildings, not on mines: with three neutrals and a
        // mine count of 0 it is still expected, and with no neutral building it is not. It comes
        // before the players.
        if (c.Neutrals > 0) {
            expected.insert(expected.begin(), PlayerType::Neutral);
        }
        EXPECT_EQ(owners, expected) << "one entry per owner at the start, Neutral included";
    }
}

TEST(GoldRushObjectiveRuntimeTest, PlacementFollowsTheListShuffleSoARunRepeatsForItsSeed) {
    auto placed = [](std::uint64_t seed) {
        // The generator is seeded through a static call and so outlives a battle. It must be
        // seeded again right before each battle, or the second draw would go on from where the
        // first one ended.
        app::ListHelper::Seed(seed);
        GoldRushBattle battle(Config(2, 100.0f, 1.0f));
        // Two mines on six neutrals can fall in 15 different pairs, which leaves room for seeds to
        // differ.
        battle.Play({{PlayerType::Player}, {PlayerType::Second}, {}, {}, {}, {}, {}, {}});
        return battle.MineIndices();
    };

    EXPECT_EQ(placed(5), placed(5));
    bool differs = false;
    // One other seed could draw the same pair by chance, so up to ten are tried and the loop ends
    // at the first that differs.
    for (std::uint64_t seed = 6; seed < 16 && !differs; ++seed) {
        differs = placed(seed) != placed(5);
    }
    EXPECT_TRUE(differs) << "the mines are drawn at random";
}

TEST(GoldRushObjectiveRuntimeTest, EachHeldMineAddsTheRatePerSecondOfBattleTimeToItsOwner) {
    GoldRushBattle battle(Config(3, 100.0f, 2.0f));
    battle.Play({{PlayerType::Player}, {PlayerType::Second}, {}, {}, {}});
    const std::vector<int> mines = battle.MineIndices();
    ASSERT_EQ(mines.size(), 3u);
    // One mine goes to the player and two to the bot, so the bot's score must grow at twice the
    // player's speed.
    battle.At(mines[0]).ChangeOwnerByOccupy(PlayerType::Player);
    battle.At(mines[1]).ChangeOwnerByOccupy(PlayerType::Second);
    battle.At(mines[2]).ChangeOwnerByOccupy(PlayerType::Second);
    // The steps that really ran are counted, because a second of frames need not hold exactly 50
    // steps of battle time. The expected scores are built from this count.
    const auto stepsBefore = battle.Resolve<BattleClock>().Steps();

    battle.Seconds(1.0);
    const auto steps = static_cast<float>(battle.Resolve<BattleClock>().Steps() - stepsBefore);

    // One step may fall outside the measured second, hence 49 and not 50. The check also keeps the
    // score comparisons from passing with no steps run.
    EXPECT_GE(steps, 49.0f);
    // A step is 0.02 s. With 50 steps the player has 50 * 0.02 * 2 = 2, and the bot, with two
    // mines at 2 each, has 4.
    EXPECT_NEAR(battle.Runtime().GetScore(PlayerType::Player), steps * 0.02f * 2.0f, 1e-4f);
    EXPECT_NEAR(battle.Runtime().GetScore(PlayerType::Second), steps * 0.02f * 4.0f, 2e-4f)
        << "two mines, twice the rate";
    // Neutral has an entry in the scores but gains nothing from it.
    EXPECT_EQ(battle.Runtime().GetScore(PlayerType::Neutral), 0.0f);
    EXPECT_TRUE(battle.Evaluate().Outcome == CombatObjectiveOutcome::None);
}

TEST(GoldRushObjectiveRuntimeTest, ACapturedMineNeverProducesAndSparklesOnlyWhileHeld) {
    testing_support::LogCapture log;
    GoldRushBattle battle(Config(1, 100.0f, 1.0f));
    // With a single neutral and a single mine, the mine must be at index 2.
    battle.Play({{PlayerType::Player}, {PlayerType::Second}, {PlayerType::Neutral, 5, 4.0f}});
    Building& mine = battle.At(2);
    // The same view is read before the capture, while the mine is held and after it is
    // neutralized, so it has to stay valid across the owner changes.
    GoldMineView& view = *battle.Runtime().MineViewOf(mine);
    const bool sparklesWhileNeutral = view.IsMining();

    mine.ChangeOwnerByOccupy(PlayerType::Player);
    // Two seconds give production time to show up if the lock were lost on capture, and give the
    // sparkles time to appear.
    battle.Seconds(2.0);
    const int population = mine.CurrentPopulation();
    const bool canSpawn = mine.GetPopulation().CanSpawn();
    const bool sparklesWhileHeld = view.IsMining();
    const int sparkles = view.ParticleCount();
    // The view is read right after this call with no frame between, so the sparkles must stop with
    // the owner change itself.
    mine.Neutralize();
    const bool sparklesAfterNeutralized = view.IsMining();

    EXPECT_FALSE(sparklesWhileNeutral);
    EXPECT_EQ(population, 5) << "the new owner gets no production";
    EXPECT_FALSE(canSpawn);
    EXPECT_TRUE(sparklesWhileHeld);
    EXPECT_GT(sparkles, 0);
    EXPECT_FALSE(sparklesAfterNeutralized);
    EXPECT_TRUE(log.Warnings().empty()) << testing::PrintToString(log.Warnings());
}

TEST(GoldRushObjectiveRuntimeTest, MiningAndItsSparklesAllocateNothingOnceTheBattleRuns) {
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "no allocation counter in this build";
    }
    // The target of 1000 is far out of reach here, so mining is still running while the
    // allocations are counted.
    GoldRushBattle battle(Config(2, 1000.0f, 1.0f));
    battle.Play({{PlayerType::Player}, {PlayerType::Second}, {}, {}});
    battle.At(2).ChangeOwnerByOccupy(PlayerType::Player);
    battle.At(3).ChangeOwnerByOccupy(PlayerType::Second);
    // Long enough for the sparkles in the air, and the frame's draw buffers, to reach their most.
    battle.Seconds(2.0);
    // The score before the counted frames is kept to prove that mining went on during them; an
    // idle battle would also allocate nothing.
    const float before = battle.Runtime().GetScore(PlayerType::Player);

    // Only the 60 frames run inside the counter. Setup, captures and warm-up are done before it,
    // since they may allocate.
    const std::size_t allocations = testing_support::CountAllocations([&battle] { battle.Frames(60); });

    EXPECT_GT(battle.Runtime().GetScore(PlayerType::Player), before);
    EXPECT_EQ(allocations, 0u);
}

TEST(GoldRushObjectiveRuntimeTest, TheFirstOwnerToReachTheTargetWinsAndTheScoresFreeze) {
    // At a rate of 1 per second a single mine needs about 3 s to reach the target of 3.
    GoldRushBattle battle(Config(2, 3.0f, 1.0f));
    battle.Play({{PlayerType::Player}, {PlayerType::Second}, {}, {}});
    const std::vector<int> mines = battle.MineIndices();
    ASSERT_EQ(mines.size(), 2u);
    battle.At(mines[0]).ChangeOwnerByOccupy(PlayerType::Second);
    // This second is the bot's head start. When it reaches 3 the player, whose mine came later, is
    // at about 2.
    battle.Seconds(1.0);
    battle.At(mines[1]).ChangeOwnerByOccupy(PlayerType::Player);

    // That makes about 5 s of mining for the bot, well past its win at 3 s, so a score that went
    // on growing would show as about 5.
    battle.Seconds(4.0);
    // The snapshot is copied, but its scores sit behind a pointer, so the two scores are saved as
    // plain numbers for the comparison after the next second.
    const GoldRushObjectiveSnapshot snapshot = battle.Runtime().Snapshot();
    const float secondScore = battle.Runtime().GetScore(PlayerType::Second);
    const float playerScore = battle.Runtime().GetScore(PlayerType::Player);
    battle.Seconds(1.0);

    EXPECT_TRUE(snapshot.IsCompleted);
    EXPECT_EQ(snapshot.Winner, PlayerType::Second);
    // The allowance is one step's gain, 0.02 at this rate, and a little for rounding.
    EXPECT_NEAR(secondScore, 3.0f, 0.021f) << "scoring stops on the step the target is reached";
    EXPECT_LT(playerScore, 3.0f);
    // Exact equality is meant: after the win not even one more step may be added.
    EXPECT_EQ(battle.Runtime().GetScore(PlayerType::Second), secondScore);
    EXPECT_EQ(battle.Runtime().GetScore(PlayerType::Player), playerScore);
}

TEST(GoldRushObjectiveRuntimeTest, StoppingTheBattleGivesTheMinesBackAsTheyWere) {
    testing_support::LogCapture log;
    GoldRushBattle battle(Config(2, 100.0f, 1.0f));
    battle.Play({{PlayerType::Player},
                 {PlayerType::Second},
                 {PlayerType::Neutral, 5, 4.0f},
                 {PlayerType::Neutral, 5, 4.0f}});
    // One mine is captured and the other stays neutral, so the stop has to restore both kinds.
    battle.At(2).ChangeOwnerByOccupy(PlayerType::Player);
    battle.Seconds(0.5);
    std::vector<GoldRushObjectiveSnapshot> published;
    std::vector<std::size_t> scoreEntries;
    const auto subscription =
        battle.Runtime().SnapshotChanged.Subscribe([&](const GoldRushObjectiveSnapshot& snapshot) {
            published.push_back(snapshot);
            // The entry count is taken inside the handler because the copied snapshot only points
            // to the scores, and these may change after the call.
            scoreEntries.push_back(snapshot.Scores->size());
        });

    battle.Stop();
    battle.Frames(1);
    // The two vectors are declared after the battle and so are destroyed before it. Without this,
    // a snapshot published while the battle is torn down would write to vectors that are gone.
    battle.Runtime().SnapshotChanged.Unsubscribe(subscription);

    EXPECT_TRUE(battle.MineIndices().empty());
    for (int index : {2, 3}) {
        // Producing again shows that the mine's lock was released, for the captured building as
        // well as the neutral one.
        EXPECT_TRUE(battle.At(index).GetPopulation().CanSpawn()) << index;
        // The building's own sprite must be back and no style container may be left on it.
        EXPECT_TRUE(battle.ViewOf(index).SkinSetter().IsBuildingSpriteVisible()) << index;
        EXPECT_EQ(battle.ViewOf(index).SkinSetter().StyleContainersCount(), 0u) << index;
    }
    // Stopping publishes one snapshot, not one per mine returned, and the frame after it adds
    // none.
    ASSERT_EQ(published.size(), 1u);
    EXPECT_FALSE(published[0].IsActive);
    EXPECT_EQ(scoreEntries[0], 0u);
    EXPECT_EQ(published[0].TargetScore, 0.0f);
    EXPECT_EQ(battle.Runtime().GetScore(PlayerType::Player), 0.0f);
    EXPECT_TRUE(log.Warnings().empty())
        << "every lock released was held: " << testing::PrintToString(log.Warnings());
}

TEST(GoldRushObjectiveRuntimeTest, ActivationAnnouncesTheStoredSnapshotThenPublishesTheActiveOne) {
    GoldRushBattle battle(Config(1, 50.0f, 1.0f));
    std::vector<bool> order;
    // Both handlers write to the same vector, so it keeps the order between the two events and not
    // just their values. They subscribe before Play, as activation happens inside it.
    battle.Runtime().OnActivated.Subscribe(
        [&order](const GoldRushObjectiveSnapshot& snapshot) { order.push_back(snapshot.IsActive); });
    battle.Runtime().SnapshotChanged.Subscribe(
        [&order](const GoldRushObjectiveSnapshot& snapshot) { order.push_back(snapshot.IsActive); });

    battle.Play({{PlayerType::Player}, {PlayerType::Second}, {}});

    // OnActivated comes first and still carries the inactive snapshot, so a listener that needs
    // the active one has to take it from SnapshotChanged. Comparing the whole vector also rules
    // out further calls.
    EXPECT_EQ(order, (std::vector<bool>{false, true}));
}

TEST(GoldRushObjectiveRuntimeTest, AnotherObjectivesBattleHasNoMines) {
    GoldRushBattle battle;
    // The third building would be fit for a mine in a gold rush; here it must stay unlocked and
    // keep producing.
    battle.Play({{PlayerType::Player}, {PlayerType::Second}, {PlayerType::Neutral, 5, 4.0f}},
                ECombatObjectiveType::SKIRMISH);
    battle.Seconds(0.5);

    EXPECT_TRUE(battle.MineIndices().empty());
    EXPECT_FALSE(battle.Runtime().Snapshot().IsActive);
    EXPECT_TRUE(battle.At(2).GetPopulation().CanSpawn());
}

}  // namespace
}  // namespace brevok::Gameplays::CombatObjectives
