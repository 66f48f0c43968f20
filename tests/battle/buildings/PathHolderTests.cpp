/*
 * Builds the lanes from one building to the others of a stage and looks them up by target. A lane
 * has four nodes, each with a left and a right point: it starts at the source, widens, narrows and
 * ends at the target. CalculatePathCaches must run before GetPath, and it replaces the earlier
 * cache as a whole. The fixture owns the buildings and passes a list of plain pointers to them.
 */
#include "battle/buildings/PathHolder.h"

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/stats/StatsController.h"
#include "battle/support/BattleTestContext.h"

namespace brevok::Gameplays {
namespace {

// Compares with a small tolerance because the offsets go through float direction maths.
void ExpectNode(const PathNode& node, glm::vec2 left, glm::vec2 right) {
    EXPECT_NEAR(node.Left.x, left.x, 1e-5f);
    EXPECT_NEAR(node.Left.y, left.y, 1e-5f);
    EXPECT_NEAR(node.Right.x, right.x, 1e-5f);
    EXPECT_NEAR(node.Right.y, right.y, 1e-5f);
}

class PathHolderTest : public ::testing::Test {
protected:
    void SetUp() override { _context.Start(); }

    Building& Add(glm::vec2 position, float scale) {
        BuildingSettings settings;
        settings.Position = position;
        settings.Scale = scale;
        // In order: how far the lane runs out of the source before it is widest, its half width
        // there, how far before the target it bends in, and its half width there.
        settings.Lanes = {2.0f, 1.0f, 3.0f, 0.5f};
        _buildings.push_back(std::make_unique<Building>(settings, _context.Resolve<StatsController>(),
                                                        _context.Resolve<BuildingsEventsBus>(),
                                                        _context.BattleTime(), nullptr, nullptr));
        // The list does not own the buildings. The pointers stay valid when the vector above
        // grows, since each building has its own allocation.
        _list.push_back(_buildings.back().get());
        return *_buildings.back();
    }

    battle_testing::BattleTestContext _context;
    std::vector<std::unique_ptr<Building>> _buildings;
    std::vector<Building*> _list;
};

// The target lies 10 along x, so node 1 is at x = 2 with sides at +1 and -1, and node 2 is at 10 -
// 3 = 7 with sides at +0.5 and -0.5. Left is the positive y side for a lane running towards
// positive x. Step 0.5 lies midway between the sides.
TEST_F(PathHolderTest, ALaneLeavesStraightAndBendsInByTheOffsets) {
    Building& source = Add({0.0f, 0.0f}, 1.0f);
    Building& target = Add({10.0f, 0.0f}, 1.0f);

    source.CalculatePathCaches(_list);
    const Way::Nodes* lane = source.GetPath(target);

    ASSERT_NE(lane, nullptr);
    ExpectNode((*lane)[0], {0, 0}, {0, 0});
    ExpectNode((*lane)[1], {2, 1}, {2, -1});
    ExpectNode((*lane)[2], {7, 0.5f}, {7, -0.5f});
    ExpectNode((*lane)[3], {10, 0}, {10, 0});
    EXPECT_FLOAT_EQ((*lane)[1].GetPointByStep(0.5f).y, 0.0f);
    EXPECT_FLOAT_EQ(source.GetBurstWidth(), 0.75f);
}

// With no distance there is no direction to normalise, and the nodes must still be finite points
// at the shared place.
TEST_F(PathHolderTest, BuildingsAtOnePlaceGiveACollapsedLane) {
    Building& source = Add({3.0f, 4.0f}, 1.0f);
    Building& target = Add({3.0f, 4.0f}, 1.0f);

    source.CalculatePathCaches(_list);

    for (const PathNode& node : *source.GetPath(target)) {
        ExpectNode(node, {3, 4}, {3, 4});
    }
}

TEST_F(PathHolderTest, TheBuildingItselfHasNoLaneAndAStrangerFails) {
    Building& source = Add({0.0f, 0.0f}, 1.0f);
    Add({5.0f, 0.0f}, 1.0f);
    source.CalculatePathCaches(_list);
    // Added after the caches were built, so the source does not know it. A missing lane to itself
    // is a normal answer and gives null, while an unknown target is an error and throws.
    Building& stranger = Add({9.0f, 9.0f}, 1.0f);

    EXPECT_EQ(source.GetPath(source), nullptr);
    EXPECT_THROW((void)source.GetPath(stranger), std::out_of_range);
}

// The source's scale also applies at the far end: node 2 is at 20 - 3 x 2 = 14 although the target
// has scale 1.
TEST_F(PathHolderTest, ScaleTwoDoublesEveryOffset) {
    Building& source = Add({0.0f, 0.0f}, 2.0f);
    Building& target = Add({20.0f, 0.0f}, 1.0f);

    source.CalculatePathCaches(_list);
    const Way::Nodes& lane = *source.GetPath(target);

    ExpectNode(lane[1], {4, 2}, {4, -2});
    ExpectNode(lane[2], {14, 1}, {14, -1});
    EXPECT_FLOAT_EQ(source.GetBurstWidth(), 1.5f);
}

TEST_F(PathHolderTest, EveryBuildingOfABigStageFindsItsOwnLane) {
    // Made in an order unrelated to their addresses, so the lookup cannot lean on list order.
    for (int i = 0; i < 40; ++i) {
        Add({static_cast<float>((i * 7) % 40), static_cast<float>(i)}, 1.0f);
    }
    std::vector<Building*> shuffled(_list.rbegin(), _list.rend());
    // The swap breaks the plain reverse order, so a lookup that assumed either direction of the
    // list would return a wrong lane.
    std::swap(shuffled[3], shuffled[31]);
    Building& source = *_list[5];

    source.CalculatePathCaches(shuffled);

    for (Building* target : _list) {
        const Way::Nodes* lane = source.GetPath(*target);
        if (target == &source) {
            EXPECT_EQ(lane, nullptr);
            continue;
        }
        ASSERT_NE(lane, nullptr);
        ExpectNode((*lane)[0], source.Position2D(), source.Position2D());
        ExpectNode((*lane)[3], target->Position2D(), target->Position2D());
    }
    // The source keeps an entry of its own in the list, so the count equals the whole stage and
    // index i matches the building at index i.
    ASSERT_EQ(source.Paths().CachedWays().size(), shuffled.size());
    for (std::size_t i = 0; i < shuffled.size(); ++i) {
        EXPECT_EQ(source.Paths().CachedWays()[i].Target, shuffled[i]) << "ways stay in list order";
    }
}

TEST_F(PathHolderTest, ANewStageListReplacesTheLanesOfTheOldOne) {
    Building& source = Add({0.0f, 0.0f}, 1.0f);
    Building& left = Add({5.0f, 0.0f}, 1.0f);
    source.CalculatePathCaches(_list);
    Building& joined = Add({0.0f, 8.0f}, 1.0f);
    // The left building is still alive but not in this list, so its old lane must be gone and
    // asking for it throws.
    const std::vector<Building*> next = {&source, &joined};

    source.CalculatePathCaches(next);

    EXPECT_THROW((void)source.GetPath(left), std::out_of_range);
    ExpectNode((*source.GetPath(joined))[3], {0, 8}, {0, 8});
}

}  // namespace
}  // namespace brevok::Gameplays
