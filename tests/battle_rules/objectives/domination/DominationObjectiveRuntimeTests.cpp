// The domination runtime in a battle: the requirement from the threshold and the stage's buildings,
// the counts followed through owner changes, who dominates and when its hold ends on the battle
// clock, and the reset at the stop.
#include "battle_rules/objectives/domination/DominationObjectiveRuntime.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "battle_rules/objectives/domination/DominationBattle.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

using app::PlayerType;
using domination_testing::Config;
using domination_testing::DominationBattle;

// Apart from the check of the static requirement function, the tests play a short row, move it on
// with Run, Capture and Stop, and read the runtime's snapshot after the steps. An expected hold
// end is the battle time at which the dominator took over plus the hold time of 10 seconds.
// Buildings are named by their index in the row.
constexpr PlayerType P = PlayerType::Player;
constexpr PlayerType S = PlayerType::Second;
constexpr PlayerType T = PlayerType::Third;
constexpr PlayerType N = PlayerType::Neutral;

TEST(DominationObjectiveRuntimeTest, RequiredTerritoriesIsTheCeilingOfTheShareWithoutOvershoot) {
    struct Case {
        float Threshold;
        int Buildings;
        int Required;
    };
    // 60 % of 13 is 7.8 and rounds up to 8. 10 % of 30 is exactly 3, but a tenth stored as a float
    // lies slightly above 0.1, so a plain ceiling of the product could give 4.
    for (const Case c : {Case{50.0f, 10, 5}, Case{50.0f, 7, 4}, Case{10.0f, 30, 3}, Case{70.0f, 10, 7},
                         Case{60.0f, 13, 8}, Case{100.0f, 7, 7}, Case{0.0f, 10, 0}, Case{50.0f, 0, 0}}) {
        EXPECT_EQ(DominationObjectiveRuntime::RequiredTerritories(c.Threshold, c.Buildings), c.Required)
            << c.Threshold << " % of " << c.Buildings;
    }
}

TEST(DominationObjectiveRuntimeTest, ActivationCountsTheStageAndStartsTheHoldOfAnOwnerAlreadyDominating) {
    struct Case {
        float Threshold;
        std::vector<PlayerType> Owners;
        int Required;
        // Neutral stands for nobody dominating, as in the second case, where Second's four
        // buildings miss the required five.
        PlayerType Dominator;
    };
    const std::vector<Case> cases = {
        // Second holds 5 of 10 at 50 %.
        {50.0f, {S, S, S, S, S, P, P, T, N, N}, 5, S},
        {50.0f, {S, S, S, S, P, P, T, T, N, N}, 5, N},
        // Nothing is needed at 0 %, so the player dominates from the start without a building of its own.
        {0.0f, {S, S, N}, 0, P},
    };
    for (const Case& c : cases) {
        DominationBattle battle(Config(c.Threshold, 10.0f));
        std::vector<DominationObjectiveSnapshot> published;
        // Subscribed before Play, so the snapshot published on activation is caught. Exactly one
        // is expected, however many buildings are counted.
        battle.Runtime().SnapshotChanged.Subscribe(
            [&](const DominationObjectiveSnapshot& snapshot) { published.push_back(snapshot); });

        battle.Play(c.Owners);

        ASSERT_EQ(published.size(), 1u) << c.Threshold;
        const DominationObjectiveSnapshot& snapshot = battle.Snapshot();
        EXPECT_TRUE(snapshot.IsActive);
        EXPECT_EQ(snapshot.RequiredTerritories, c.Required);
        EXPECT_EQ(snapshot.HasDominator, c.Dominator != N);
        EXPECT_EQ(snapshot.Dominator, c.Dominator);
        // The hold begins at battle time 0 and so ends at 10; without a dominator the end is 0.
        EXPECT_DOUBLE_EQ(snapshot.HoldEndGameTime, c.Dominator != N ? 10.0 : 0.0);
        for (const PlayerType owner : {N, P, S, T}) {
            EXPECT_EQ(snapshot.GetTerritoryCount(owner),
                      static_cast<int>(std::count(c.Owners.begin(), c.Owners.end(), owner)));
        }
    }
}

TEST(DominationObjectiveRuntimeTest, TheFirstOwnerInOrderLeadsAndARivalTakesOverWhenThePlayerFallsShort) {
    // 40 % of 10 requires four buildings: Second has them, the player with three does not.
    DominationBattle battle(Config(40.0f, 10.0f));
    battle.Play({P, P, P, S, S, S, S, N, N, N});
    EXPECT_EQ(battle.Snapshot().Dominator, S);

    // Both hold 4 of 10: the player comes first and its hold starts now.
    battle.Run(2.0);
    battle.Capture(7, P);

    EXPECT_EQ(battle.Snapshot().Dominator, P);
    // Taken over at 2 seconds, plus the full hold of 10.
    EXPECT_NEAR(battle.Snapshot().HoldEndGameTime, 12.0, 1e-9);

    battle.Run(3.0);
    // The player drops to three while Second still has four. Second's first hold, due to end at
    // 10, is not resumed: a new one starts at 5 and ends at 15.
    battle.Capture(0, N);

    EXPECT_EQ(battle.Snapshot().Dominator, S);
    EXPECT_NEAR(battle.Snapshot().HoldEndGameTime, 15.0, 1e-9);
    EXPECT_EQ(battle.Snapshot().GetTerritoryCount(P), 3);
    EXPECT_EQ(battle.Snapshot().GetTerritoryCount(N), 3);
}

TEST(DominationObjectiveRuntimeTest, FallingShortAndTakingTheBuildingBackRestartsTheFullHold) {
    DominationBattle battle(Config(50.0f, 10.0f));
    battle.Play({P, P, S, N});
    ASSERT_EQ(battle.Snapshot().Dominator, P);

    battle.Run(6.0);
    battle.Capture(1, N);

    EXPECT_FALSE(battle.Snapshot().HasDominator);
    EXPECT_EQ(battle.Snapshot().Dominator, N);
    EXPECT_DOUBLE_EQ(battle.Snapshot().HoldEndGameTime, 0.0);

    battle.Run(1.0);
    // Another building than the lost one brings the player back to the required two, since only
    // the count matters. The hold starts afresh at 7 and ends at 17; the 6 seconds held before are
    // not credited.
    battle.Capture(3, P);

    EXPECT_EQ(battle.Snapshot().Dominator, P);
    EXPECT_NEAR(battle.Snapshot().HoldEndGameTime, 17.0, 1e-9);
}

TEST(DominationObjectiveRuntimeTest, AnOwnerChangeThatKeepsTheDominatorKeepsItsHold) {
    DominationBattle battle(Config(50.0f, 10.0f));
    battle.Play({P, P, S, N});

    battle.Run(4.0);
    // Second now meets the requirement of two as well, but the player comes first in the order and
    // stays dominator, so the end set at activation must not move.
    battle.Capture(3, S);

    EXPECT_EQ(battle.Snapshot().Dominator, P);
    EXPECT_DOUBLE_EQ(battle.Snapshot().HoldEndGameTime, 10.0);
    EXPECT_EQ(battle.Snapshot().GetTerritoryCount(S), 2);
}

TEST(DominationObjectiveRuntimeTest, TheStopPublishesAnInactiveSnapshotAndLaterCapturesAreNotFollowed) {
    DominationBattle battle(Config(50.0f, 10.0f));
    battle.Play({P, P, S, N});
    int published = 0;
    // Subscribed after Play, so the activation is not counted and the one publication expected is
    // the stop's.
    battle.Runtime().SnapshotChanged.Subscribe([&](const DominationObjectiveSnapshot&) { ++published; });

    battle.Stop();
    // Would raise the player's count if the runtime still followed owners; the count must stay 0
    // and nothing more may be published.
    battle.Capture(3, P);

    EXPECT_EQ(published, 1);
    const DominationObjectiveSnapshot& snapshot = battle.Snapshot();
    EXPECT_FALSE(snapshot.IsActive);
    EXPECT_FALSE(snapshot.HasDominator);
    EXPECT_DOUBLE_EQ(snapshot.HoldEndGameTime, 0.0);
    EXPECT_EQ(snapshot.GetTerritoryCount(P), 0);
    EXPECT_FALSE(battle.Runtime().IsActive());
}

}  // namespace
}  // namespace brevok::Gameplays::CombatObjectives
