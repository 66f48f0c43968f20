// The sensible player's choices on small boards: what it takes, when it waits, when it adds sources,
// how it follows a tutorial step and what a full building does when nothing can be taken.
#include "composition/harness/SensiblePlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/core/Random.h"

namespace project::harness {
namespace {

using app::PlayerType;

constexpr PlayerType P = PlayerType::Player;
constexpr PlayerType N = PlayerType::Neutral;
constexpr PlayerType B = PlayerType::Second;

struct Placed {
    PlayerType Owner;
    int Population;
    float X;
    int Limit = 50;
    // With no growth, Needed is the population, plus one, plus a tenth of the population rounded
    // down, however long the walk.
    float Growth = 0.0f;
};

// Buildings on a line; fighters walk one unit a second, so travel is the distance.
BattleBoard Line(std::initializer_list<Placed> placed) {
    BattleBoard board;
    for (const Placed& p : placed) {
        board.Buildings.push_back({p.Owner, p.Population, p.Limit, p.Growth, {p.X, 0.0f}, {p.X, 0.0f}, true});
    }
    const int size = board.Size();
    board.Travel.assign(static_cast<std::size_t>(size * size), BattleBoard::NoLane);
    for (int from = 0; from < size; ++from) {
        for (int to = 0; to < size; ++to) {
            if (from != to) {
                // Rows are the starting buildings and columns the targets. The diagonal keeps
                // NoLane, so no building has a lane to itself.
                board.Travel[static_cast<std::size_t>(from * size + to)] =
                    std::abs(board.Buildings[from].Position.x - board.Buildings[to].Position.x);
            }
        }
    }
    return board;
}

class SensiblePlayerTest : public ::testing::Test {
protected:
    std::optional<Move> Decide(const BattleBoard& board, double now = 0.0) {
        return _player.Decide(board, now, _random);
    }

    // Remembers reported sends between the Decide calls of one test; each test gets a fresh
    // fixture and so an empty memory.
    SensiblePlayer _player;
    // The sensible player ignores it, so the seed has no effect on these results.
    platform::Random _random{7};
};

TEST_F(SensiblePlayerTest, TakesTheCheapestNeutralItCanTake) {
    // The neutrals need 14, 6 and 34 units, so the one with 5 wins. The enemy with 3 would need
    // only 4, but neutrals are tried first.
    const BattleBoard board = Line({{P, 20, 0}, {N, 12, 2}, {N, 5, 6}, {N, 30, 1}, {B, 3, 9}});

    const std::optional<Move> move = Decide(board);

    ASSERT_TRUE(move);
    EXPECT_EQ(move->Sources, std::vector<int>{0});
    EXPECT_EQ(move->Target, 2);
}

TEST_F(SensiblePlayerTest, CountsWhatTheTargetGrowsWhileTheFightersWalk) {
    // 10 defenders grow 1 a second over a 6 s walk: 12 sent fall short, 20 do not.
    struct Case {
        int sent;
        bool sends;
    };
    for (const Case c : {Case{12, false}, Case{20, true}}) {
        SensiblePlayer player;
        const BattleBoard board = Line({{P, c.sent, 0}, {B, 10, 6, 50, 1.0f}});

        // The target needs 10 + 6 + 1 + 1 = 18. With 12 of 50 the source is not full either, so
        // the surplus rule cannot send in its place.
        const std::optional<Move> move = player.Decide(board, 0.0, _random);

        EXPECT_EQ(move.has_value(), c.sends) << c.sent << " sent";
    }
}

TEST_F(SensiblePlayerTest, GrowthStopsAtTheTargetsLimit) {
    // A target at 10 of 11 can grow by one only, however long the walk.
    const BattleBoard board = Line({{P, 14, 0}, {B, 10, 30, 11, 2.0f}});

    // The terms are the population, the growth capped at the limit, the one extra and the tenth
    // for losses. The source's 14 units cover these 13.
    EXPECT_EQ(SensiblePlayer::Needed(board, 1, 30.0f), 10 + 1 + 1 + 1);
    EXPECT_TRUE(Decide(board));
}

TEST_F(SensiblePlayerTest, WaitsWhenNothingCanBeTakenAndNoBuildingIsFull) {
    // The targets need 12 and 23 units against the 6 at hand, and 6 of 50 is far from full.
    const BattleBoard board = Line({{P, 6, 0}, {N, 10, 2}, {B, 20, 5}});

    EXPECT_FALSE(Decide(board));
}

TEST_F(SensiblePlayerTest, AddsTheNearestSourcesWhenOneIsNotEnoughAndStartsFromTheFarthest) {
    // 15 defenders need 17: the nearest (8) and the next (7) are not enough, the third (9) is; the
    // farthest own building is left out.
    const BattleBoard board = Line({{P, 9, 3}, {P, 8, 9}, {B, 15, 10}, {P, 7, 7}, {P, 30, -20}});

    const std::optional<Move> move = Decide(board);

    ASSERT_TRUE(move);
    EXPECT_EQ(move->Sources, (std::vector<int>{0, 3, 1}));
    EXPECT_EQ(move->Target, 2);
}

TEST_F(SensiblePlayerTest, AttacksTheWeakestEnemyOnceNoNeutralCanBeTaken) {
    // The neutral needs 45, more than the 20 units available. The enemies need 14, 7 and 28, so
    // the third side's building is the weakest.
    const BattleBoard board =
        Line({{P, 20, 0}, {N, 40, 1}, {B, 12, 4}, {PlayerType::Third, 6, 8}, {B, 25, 2}});

    const std::optional<Move> move = Decide(board);

    ASSERT_TRUE(move);
    EXPECT_EQ(move->Target, 3);
}

TEST_F(SensiblePlayerTest, DoesNotSendAgainWhatIsStillWalkingThere) {
    const BattleBoard board = Line({{P, 20, 0}, {P, 20, 1}, {N, 10, 5}, {N, 14, 20}});
    const std::optional<Move> first = Decide(board, 0.0);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->Target, 2);
    // Building 1 is the nearer source: its 20 units walk 4 seconds to a target that needs 12.
    // Without this report the next call would pick the same target again.
    _player.MoveMade(board, *first, 0.0);

    const std::optional<Move> second = Decide(board, 1.0);
    // The send arrived at 4.0 and its slack ended at 5.0, so it no longer counts. The board has
    // not changed, which makes building 2 the cheapest again.
    const std::optional<Move> afterArrival = Decide(board, 10.0);

    ASSERT_TRUE(second);
    EXPECT_EQ(second->Target, 3) << "the first target has enough on its way";
    ASSERT_TRUE(afterArrival);
    EXPECT_EQ(afterArrival->Target, 2) << "still neutral after the fighters arrived";
}

TEST_F(SensiblePlayerTest, AFullBuildingSendsToTheOwnBuildingNearerTheFront) {
    // The enemy needs 67, more than both own buildings hold. Building 1 is 3 seconds from it
    // against 8 for the full one, and has room at 4 of 50.
    const BattleBoard board = Line({{P, 30, 0, 30}, {P, 4, 5}, {B, 60, 8}});

    const std::optional<Move> move = Decide(board);

    ASSERT_TRUE(move);
    EXPECT_EQ(move->Sources, std::vector<int>{0});
    EXPECT_EQ(move->Target, 1);
}

TEST_F(SensiblePlayerTest, AFullBuildingAtTheFrontStrikesTheEnemy) {
    // One unit short of the limit still counts as full. The other own building is 8 seconds from
    // the enemy against 3, so it cannot serve as a relay.
    const BattleBoard board = Line({{P, 29, 5, 30}, {P, 4, 0}, {B, 60, 8}});

    const std::optional<Move> move = Decide(board);

    ASSERT_TRUE(move);
    EXPECT_EQ(move->Sources, std::vector<int>{0});
    EXPECT_EQ(move->Target, 2);
}

TEST_F(SensiblePlayerTest, BuildingsNoFingerCanTouchAreNeitherSourcesNorTargets) {
    // If touch were ignored, building 1 would be the cheapest target at 3 units and building 2 the
    // nearest source for building 3. Building 0 covers the 23 units building 3 needs.
    BattleBoard board = Line({{P, 30, 0}, {N, 2, 1}, {P, 40, 2}, {N, 20, 3}});
    board.Buildings[1].IsTouchable = false;
    board.Buildings[2].IsTouchable = false;

    const std::optional<Move> move = Decide(board);

    ASSERT_TRUE(move);
    EXPECT_EQ(move->Sources, std::vector<int>{0});
    EXPECT_EQ(move->Target, 3);
}

TEST_F(SensiblePlayerTest, AHalfSendCountsHalfTheUnits) {
    BattleBoard board = Line({{P, 20, 0}, {N, 12, 1}});
    // The target needs 14 units: a whole send of 20 would take it, half of that does not.
    board.SendShare = 0.5f;

    EXPECT_FALSE(Decide(board)) << "10 of 20 do not take 12";
}

TEST_F(SensiblePlayerTest, FollowsATutorialStepsRequiredSourcesAndTarget) {
    // The step wants 0 and 2 on 3, though 1 would be cheaper.
    BattleBoard board = Line({{P, 20, 0}, {N, 1, 1}, {P, 10, 2}, {N, 8, 4}});
    board.Tutorial.IsStepRunning = true;
    board.Tutorial.SourcesRequired = true;
    board.Tutorial.Sources = {0, 2};
    board.Tutorial.Target = 3;

    const std::optional<Move> move = Decide(board);

    ASSERT_TRUE(move);
    EXPECT_EQ(move->Sources, (std::vector<int>{0, 2}));
    EXPECT_EQ(move->Target, 3);
}

TEST_F(SensiblePlayerTest, WaitsForATutorialStepsSourcesToGrowEnough) {
    // The step's target needs 9 units. Building 1 would fall to 2, so a move here would mean the
    // step was bypassed.
    BattleBoard board = Line({{P, 5, 0}, {N, 1, 1}, {N, 8, 4}});
    board.Tutorial.IsStepRunning = true;
    board.Tutorial.SourcesRequired = true;
    board.Tutorial.Sources = {0};
    board.Tutorial.Target = 2;

    EXPECT_FALSE(Decide(board)) << "the step allows no other move, and 5 do not take 8";
}

TEST_F(SensiblePlayerTest, PrefersATutorialStepsTargetWhenItsSourcesAreFree) {
    // Building 1 needs only 2 units and would win by price, so choosing building 2, which needs 9,
    // shows that the step is tried first.
    BattleBoard board = Line({{P, 20, 0}, {N, 1, 1}, {N, 8, 4}});
    board.Tutorial.IsStepRunning = true;
    board.Tutorial.Target = 2;

    const std::optional<Move> move = Decide(board);

    ASSERT_TRUE(move);
    EXPECT_EQ(move->Target, 2);
}

TEST_F(SensiblePlayerTest, MakesNoMoveWhileTheTutorialWaits) {
    // The 20 units could take the neutral at once; only the waiting flag holds the player back.
    BattleBoard board = Line({{P, 20, 0}, {N, 1, 1}});
    board.Tutorial.IsWaiting = true;

    EXPECT_FALSE(Decide(board));
}

}  // namespace
}  // namespace project::harness
