#include <gtest/gtest.h>

#include <memory>

#include "app/grid/PhysicsCircleOverlapQuery.h"
#include "app/grid/SquaredGrid.h"
#include "platform/physics2d/Physics2d.h"
#include "platform/scene/Scene.h"
#include "support/FrameStepper.h"

namespace app {
namespace {

platform::ColliderSettings Placed(glm::vec2 position, int layer = 0) {
    platform::ColliderSettings settings;
    settings.pose.position = position;
    settings.layer = layer;
    return settings;
}

class PhysicsCircleOverlapQueryTest : public ::testing::Test {
protected:
    // count x 1 cells of size 1; cell x is centred at CellCentre(x).
    SquaredGrid& NewGrid(platform::Scene& scene, int count, ICircleOverlapQuery& query) {
        platform::GameObject& object = scene.CreateObject("grid");
        object.AddComponent<Field>().SetCount({count, 1, 1});
        SquaredGrid& grid = object.AddComponent<SquaredGrid>();
        // The grid gets its query here, before a test calls GenerateField.
        grid.Construct(query);
        return grid;
    }

    static glm::vec2 CellCentre(SquaredGrid& grid, int x) {
        // The node serves just to carry the cell's coordinates; its walkable flag is a
        // placeholder.
        return glm::vec2(grid.GetWorld(Node{true, x, 0}));
    }

    static std::vector<bool> Walkable(const SquaredGrid& grid) {
        std::vector<bool> cells;
        for (int x = 0; x < grid.Model().SizeX(); ++x) {
            cells.push_back(grid.Model().At(x, 0).Walkable);
        }
        return cells;
    }

    testing_support::FrameStepper _stepper;
    platform::SceneManager _scenes{_stepper.Loop()};
    platform::Scene& _scene = _scenes.CreateScene("grid");
    platform::PhysicsWorld _world;
    // Built on _world, so it has to be declared after it.
    PhysicsCircleOverlapQuery _query{_world};
};

TEST_F(PhysicsCircleOverlapQueryTest, GridCellsAreBlockedByTheWorldsShapesOnItsMask) {
    SquaredGrid& grid = NewGrid(_scene, 5, _query);
    _world.AddBox({0.4f, 0.4f}, {}, Placed(CellCentre(grid, 0)));
    // Reaches into cell 1 only by its rim: the half-cell circle still touches it.
    _world.AddCircle(0.3f, {}, Placed(CellCentre(grid, 1) + glm::vec2(0.0f, 0.75f)));
    // The cell's circle of radius 0.5 and this one of 0.3 meet up to a distance of 0.8, so 0.75
    // blocks cell 1 while 0.85 leaves cell 2 open.
    _world.AddCircle(0.3f, {}, Placed(CellCentre(grid, 2) + glm::vec2(0.0f, 0.85f)));
    _world.AddBox({1.0f, 1.0f}, {}, Placed(CellCentre(grid, 3), 4));
    // Clears bit 4, so the box over cell 3 goes unseen. Cell 4 has no shape at all.
    grid.SetCollisionTestMask(~(1 << 4));

    grid.GenerateField();

    EXPECT_EQ(Walkable(grid), (std::vector<bool>{false, false, true, true, true}));
}

TEST_F(PhysicsCircleOverlapQueryTest, AnIgnoredColliderLeavesItsCellsWalkable) {
    SquaredGrid& grid = NewGrid(_scene, 3, _query);
    platform::ColliderId gate = _world.AddBox({0.5f, 0.5f}, {}, Placed(CellCentre(grid, 1)));
    _world.AddBox({0.5f, 0.5f}, {}, Placed(CellCentre(grid, 2)));
    // Ignoring works on collider pointers, so the id is first resolved through the world.
    const platform::Collider2D* ignore[] = {_world.Find(gate)};

    grid.GenerateField(ignore);

    EXPECT_EQ(Walkable(grid), (std::vector<bool>{true, true, false}));
}

TEST_F(PhysicsCircleOverlapQueryTest, AnswersTheLowestIdOrNull) {
    platform::ColliderId first = _world.AddCircle(1.0f, {}, Placed({0.2f, 0.0f}));
    _world.AddCircle(1.0f, {}, Placed({-0.2f, 0.0f}));

    // Both circles overlap the probe and lie equally far from it, so distance cannot settle the
    // answer.
    EXPECT_EQ(_query.OverlapCircle({0.0f, 0.0f}, 0.5f, platform::AllLayers), _world.Find(first));
    EXPECT_EQ(_query.OverlapCircle({5.0f, 0.0f}, 0.5f, platform::AllLayers), nullptr);
    // The shapes are on layer 0, and a mask with just bit 7 set excludes them.
    EXPECT_EQ(_query.OverlapCircle({0.0f, 0.0f}, 0.5f, 1 << 7), nullptr);
}

}  // namespace
}  // namespace app
