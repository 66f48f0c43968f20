/*
 * Checks the fighter collision search against hand-worked results on small scenes, and the grid
 * against the all-pairs scan on odd, large and random ones. Detect runs a scene down either path
 * and returns the outputs as one comparable value. The grid has to be built before it is searched,
 * and with the same input, or the search throws; the all-pairs scan needs no preparation and so
 * serves as the reference. Both work on a range of fighters, which lets the work be split among
 * threads.
 */
#include "battle/collisions/FighterCollisionKernels.h"

#include <cstdint>
#include <limits>
#include <random>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "battle/collisions/FighterCollisionGrid.h"
#include "battle/support/CollisionScenes.h"
#include "platform/jobs/ParallelFor.h"

namespace brevok::Gameplays {
namespace {

using app::PlayerType;

// Parallel arrays: index i is the same fighter in all four. Add keeps their lengths equal; tests
// that write to the arrays directly must do so too.
struct Scene {
    std::vector<PlayerType> Owners;
    std::vector<glm::vec2> Positions;
    std::vector<float> Radii;
    std::vector<int> Amounts;

    void Add(PlayerType owner, glm::vec2 position, float radius, int amount = 1) {
        Owners.push_back(owner);
        Positions.push_back(position);
        Radii.push_back(radius);
        Amounts.push_back(amount);
    }
};

struct Result {
    std::vector<std::uint8_t> Collisions;
    std::vector<PlayerType> Killers;
    std::vector<int> OutAmounts;
    bool operator==(const Result&) const = default;
};

// reused: a grid kept from earlier scenes, as the collisions system keeps its own.
Result Detect(const Scene& scene, bool grid, bool withAmounts, FighterCollisionGrid* reused = nullptr) {
    const std::size_t n = scene.Owners.size();
    // The outputs are sized here because spans cannot grow them. They start zeroed, so without
    // amounts OutAmounts stays zero on both paths and results still compare.
    Result result{std::vector<std::uint8_t>(n), std::vector<PlayerType>(n), std::vector<int>(n)};
    // Spans only view the vectors, so scene and result must outlive the search. Empty amount
    // spans, on input and output together, select the search without amounts.
    const CollisionInput in{scene.Owners, scene.Positions, scene.Radii,
                            withAmounts ? std::span<const int>(scene.Amounts) : std::span<const int>()};
    const CollisionOutput out{result.Collisions, result.Killers,
                              withAmounts ? std::span<int>(result.OutAmounts) : std::span<int>()};
    if (grid) {
        FighterCollisionGrid fresh;
        FighterCollisionGrid& index = reused ? *reused : fresh;
        // The build must be complete before the workers start, as they all search this one index.
        index.Build(in);
        platform::ParallelFor(n, 64, [&index, &in, &out](std::size_t begin, std::size_t end) {
            index.Search(in, out, begin, end);
        });
    } else {
        FighterCollisionKernels::AllPairs(in, out, 0, n);
    }
    return result;
}

TEST(FighterCollisionKernelsTest, TouchingCirclesDoNotCollideOverlappingOnesDo) {
    for (bool grid : {false, true}) {
        Scene touching;
        touching.Add(PlayerType::Player, {0.0f, 0.0f}, 0.5f);
        // The distance 1.0 equals the sum of the radii, 0.5 + 0.5. All these values are exact in a
        // float, so the result rests on the strict comparison and not on rounding.
        touching.Add(PlayerType::Second, {1.0f, 0.0f}, 0.5f);
        EXPECT_EQ(Detect(touching, grid, false).Collisions, (std::vector<std::uint8_t>{0, 0}));

        Scene overlapping;
        overlapping.Add(PlayerType::Player, {0.0f, 0.0f}, 0.5f);
        overlapping.Add(PlayerType::Second, {0.99f, 0.0f}, 0.5f);
        // It overlaps both others, but shares its owner with the second one, so its killer can
        // only be Player.
        overlapping.Add(PlayerType::Second, {0.5f, 0.0f}, 0.5f);
        const Result result = Detect(overlapping, grid, false);
        EXPECT_EQ(result.Collisions, (std::vector<std::uint8_t>{1, 1, 1}));
        EXPECT_EQ(result.Killers,
                  (std::vector<PlayerType>{PlayerType::Second, PlayerType::Player, PlayerType::Player}));
    }
}

TEST(FighterCollisionKernelsTest, OwnFightersNeverCollide) {
    Scene scene;
    scene.Add(PlayerType::Third, {0.0f, 0.0f}, 1.0f);
    // The centres are 0.1 apart with radii adding up to 2, so the shared owner is the only thing
    // that prevents a collision.
    scene.Add(PlayerType::Third, {0.1f, 0.0f}, 1.0f);
    for (bool grid : {false, true}) {
        EXPECT_EQ(Detect(scene, grid, true).Collisions, (std::vector<std::uint8_t>{0, 0}));
    }
}

TEST(FighterCollisionKernelsTest, WithAmountsEachSideLosesTheAmountOfItsFirstEnemy) {
    // A (Player) first; B, then C of the bot, all overlapping A only.
    for (bool grid : {false, true}) {
        Scene pair;
        pair.Add(PlayerType::Player, {0.0f, 0.0f}, 0.5f, 5);
        pair.Add(PlayerType::Second, {0.5f, 0.0f}, 0.5f, 3);
        // Each side subtracts the other's original amount: 5 - 3 = 2 and 3 - 5 = -2. Using an
        // amount already reduced would give the second side 3 - 2 = 1.
        EXPECT_EQ(Detect(pair, grid, true).OutAmounts, (std::vector<int>{2, -2}));
        pair.Amounts = {4, 4};
        EXPECT_EQ(Detect(pair, grid, true).OutAmounts, (std::vector<int>{0, 0}));

        Scene three;
        three.Add(PlayerType::Player, {0.0f, 0.0f}, 0.5f, 5);
        three.Add(PlayerType::Second, {0.6f, 0.0f}, 0.5f, 3);
        three.Add(PlayerType::Second, {-0.6f, 0.0f}, 0.5f, 3);
        const Result result = Detect(three, grid, true);
        // Player overlaps two enemies of 3 but pays for the first alone: 5 - 3 = 2, not 5 - 3 - 3
        // = -1. Each enemy still loses the full 5, giving -2 twice.
        EXPECT_EQ(result.OutAmounts, (std::vector<int>{2, -2, -2}));
        EXPECT_EQ(result.Killers[0], PlayerType::Second);
    }
}

TEST(FighterCollisionKernelsTest, ASearchBeforeAnyBuildIsRefused) {
    Scene scene;
    scene.Add(PlayerType::Player, {0.0f, 0.0f}, 0.5f);
    std::vector<std::uint8_t> collisions(1);
    std::vector<PlayerType> killers(1);
    const CollisionInput in{scene.Owners, scene.Positions, scene.Radii, {}};
    const CollisionOutput out{collisions, killers, {}};
    FighterCollisionGrid grid;
    EXPECT_THROW(grid.Search(in, out, 0, 1), std::logic_error);
    // The refused search leaves the grid usable: after a build the same call goes through, and a
    // lone fighter collides with nobody.
    grid.Build(in);
    grid.Search(in, out, 0, 1);
    EXPECT_EQ(collisions[0], 0);
}

// Inputs no battle makes but a grid must survive: they find what the all-pairs scan finds.
TEST(FighterCollisionKernelsTest, GridMatchesAllPairsOnOddInputs) {
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();
    struct OddCase {
        const char* Name;
        std::vector<glm::vec2> Positions;
        std::vector<float> Radii;
    };
    // In the last case two fighters lie 0.1 apart while the scene is 2e30 wide, so cells cannot be
    // fine and cover everything at once, and the square of that width exceeds a float. No expected
    // values are listed; the all-pairs result decides.
    const OddCase cases[] = {
        {"one fighter", {{3.0f, 4.0f}}, {0.5f}},
        {"all on one point", {{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}}, {0.2f, 0.2f, 0.2f, 0.2f, 0.2f}},
        {"no radius", {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.1f, 0.0f}}, {0.0f, 0.0f, 0.0f}},
        {"a negative radius reaches by its size",
         {{0.0f, 0.0f}, {2.5f, 0.0f}, {5.0f, 0.0f}, {9.0f, 9.0f}, {9.1f, 9.0f}},
         {-1.0f, -2.0f, 0.6f, 0.05f, 0.1f}},
        {"infinite and not-a-number coordinates",
         {{0.0f, 0.0f}, {Infinity, 0.0f}, {0.1f, 0.0f}, {NotANumber, 0.0f}, {0.0f, -Infinity}, {0.2f, 0.1f},
          {Infinity, 0.0f}},
         {0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f}},
        {"far apart", {{-1.0e30f, 0.0f}, {1.0e30f, 5.0f}, {1.0e30f, 5.1f}, {0.0f, 0.0f}}, {0.2f, 0.2f, 0.2f, 0.2f}},
    };
    for (const OddCase& c : cases) {
        Scene scene;
        for (std::size_t i = 0; i < c.Positions.size(); ++i) {
            // Neighbours in the list are enemies. The amounts all differ, so picking another first
            // enemy shows in OutAmounts even where the killer's owner is the same.
            scene.Add(i % 2 == 0 ? PlayerType::Player : PlayerType::Fifth, c.Positions[i], c.Radii[i],
                      static_cast<int>(i) + 1);
        }
        EXPECT_EQ(Detect(scene, true, true), Detect(scene, false, true)) << c.Name;
    }
}

TEST(FighterCollisionKernelsTest, ASearchOfAnotherInputThanTheBuildsIsRefused) {
    Scene built;
    built.Add(PlayerType::Player, {0.0f, 0.0f}, 0.5f);
    Scene other = built;
    // One fighter more than the grid was built with. The outputs have room for both, so their size
    // is not what the search objects to.
    other.Add(PlayerType::Second, {0.1f, 0.0f}, 0.5f);
    std::vector<std::uint8_t> collisions(2);
    std::vector<PlayerType> killers(2);
    FighterCollisionGrid grid;
    grid.Build({built.Owners, built.Positions, built.Radii, {}});
    EXPECT_THROW(grid.Search({other.Owners, other.Positions, other.Radii, {}}, {collisions, killers, {}}, 0, 2),
                 std::logic_error);
}

// The benchmarks' scenes, large enough that the build writes its records on the worker pool too, as
// the collisions system runs the grid.
TEST(FighterCollisionKernelsTest, GridMatchesAllPairsOnTheBenchScenes) {
    for (const battle_testing::CollisionLayout layout : battle_testing::CollisionLayouts) {
        const battle_testing::CollisionScene scene(FighterCollisionGrid::PlaceInParallelFrom + 500, layout);
        const std::size_t n = scene.Owners.size();
        const CollisionInput in{scene.Owners, scene.Positions, scene.Radii, scene.Amounts};
        Result expected{std::vector<std::uint8_t>(n), std::vector<PlayerType>(n), std::vector<int>(n)};
        const CollisionOutput all{expected.Collisions, expected.Killers, expected.OutAmounts};
        platform::ParallelFor(n, 64, [&in, &all](std::size_t begin, std::size_t end) {
            FighterCollisionKernels::AllPairs(in, all, begin, end);
        });
        Result found{std::vector<std::uint8_t>(n), std::vector<PlayerType>(n), std::vector<int>(n)};
        FighterCollisionGrid grid;
        // Unlike the helper above, this leaves building and searching to the grid's own single
        // call.
        grid.Detect(in, {found.Collisions, found.Killers, found.OutAmounts});
        EXPECT_EQ(found, expected) << battle_testing::NameOf(layout);
    }
}

// Random scenes, sparse to dense, several owners and radii: the grid finds what the all-pairs scan finds.
TEST(FighterCollisionKernelsTest, GridMatchesAllPairsOnRandomScenes) {
    // The fixed seed repeats the same scenes from run to run. Another compiler or standard library
    // may draw others, since neither the distributions' algorithms nor the order in which Add's
    // arguments are evaluated is fixed by C++.
    std::mt19937 random(20261228);
    // The reused grid keeps each thread's list from scenes of other sizes.
    FighterCollisionGrid reused;
    for (int round = 0; round < 40; ++round) {
        // Together these range from one fighter in a square 400 wide to 3000 in a square 2 wide,
        // where nearly all overlap.
        const int count = std::uniform_int_distribution<int>(1, 3000)(random);
        const float side = std::uniform_real_distribution<float>(1.0f, 200.0f)(random);
        const int owners = std::uniform_int_distribution<int>(2, 8)(random);
        std::uniform_real_distribution<float> coordinate(-side, side);
        std::uniform_real_distribution<float> radius(0.05f, 0.6f);
        Scene scene;
        for (int i = 0; i < count; ++i) {
            scene.Add(static_cast<PlayerType>(std::uniform_int_distribution<int>(1, owners)(random)),
                      {coordinate(random), coordinate(random)}, radius(random),
                      std::uniform_int_distribution<int>(1, 16)(random));
        }
        if (round % 5 == 0) {
            // Exact touches on a lattice: the strict test must agree too.
            for (int i = 0; i < count; ++i) {
                // Fighter 41 lands on (1, 1). Lattice neighbours are exactly 1 apart with radii of
                // 0.5 each, so they touch and none may collide.
                scene.Positions[static_cast<std::size_t>(i)] = {static_cast<float>(i % 40),
                                                                static_cast<float>(i / 40)};
                scene.Radii[static_cast<std::size_t>(i)] = 0.5f;
            }
        }
        const Result expected = Detect(scene, false, true);
        EXPECT_EQ(Detect(scene, true, true), expected) << "round " << round << ", " << count << " fighters";
        EXPECT_EQ(Detect(scene, true, true, &reused), expected) << "round " << round << ", reused grid";
        // The search without amounts is a separate mode, so it is compared on its own.
        EXPECT_EQ(Detect(scene, true, false).Collisions, Detect(scene, false, false).Collisions);
    }
}

}  // namespace
}  // namespace brevok::Gameplays
