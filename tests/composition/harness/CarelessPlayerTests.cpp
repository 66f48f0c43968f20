// The careless player's drags: always from a shown own building to another shown building, spread
// over the choices, and none when it owns nothing it can touch.
#include "composition/harness/CarelessPlayer.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <set>
#include <utility>

#include "platform/core/Random.h"

namespace project::harness {
namespace {

using app::PlayerType;

BattleBoard Board(std::initializer_list<std::pair<PlayerType, bool>> buildings) {
    BattleBoard board;
    for (const auto& [owner, active] : buildings) {
        BoardBuilding building;
        building.Owner = owner;
        building.Population = 5;
        building.IsTouchable = active;
        board.Buildings.push_back(building);
    }
    board.Travel.assign(buildings.size() * buildings.size(), 1.0f);
    return board;
}

TEST(CarelessPlayerTest, EveryDragGoesFromAShownOwnBuildingToAnotherShownOne) {
    // 0 and 2 are own, 3 is own but hidden, 4 is a hidden neutral.
    const BattleBoard board = Board({{PlayerType::Player, true},
                                     {PlayerType::Neutral, true},
                                     {PlayerType::Player, true},
                                     {PlayerType::Player, false},
                                     {PlayerType::Neutral, false},
                                     {PlayerType::Second, true}});
    CarelessPlayer player;
    platform::Random random(3);
    std::set<std::pair<int, int>> seen;

    for (int i = 0; i < 200; ++i) {
        const std::optional<Move> move = player.Decide(board, 0.0, random);
        ASSERT_TRUE(move);
        ASSERT_EQ(move->Sources.size(), 1u);
        seen.emplace(move->Sources.front(), move->Target);
    }

    const std::set<std::pair<int, int>> possible = {{0, 1}, {0, 2}, {0, 5}, {2, 0}, {2, 1}, {2, 5}};
    EXPECT_EQ(seen, possible);
}

TEST(CarelessPlayerTest, MakesNoDragWithoutAShownOwnBuilding) {
    const BattleBoard board =
        Board({{PlayerType::Player, false}, {PlayerType::Neutral, true}, {PlayerType::Second, true}});
    CarelessPlayer player;
    platform::Random random(3);

    EXPECT_FALSE(player.Decide(board, 0.0, random));
}

}  // namespace
}  // namespace project::harness
