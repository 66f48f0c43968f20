/*
 * Checks how a square grid samples obstacles into walkable cells, lists neighbours, estimates
 * distances and maps world points to cells, then runs the path search over it. A field component
 * supplies the geometry and a fake query supplies the obstacles, counting its calls on the way.
 * Obstacles and the mask must be set before the grid is generated, because walkability is stored
 * in the model at that moment. The last test builds the grid from a JSON template instead of code.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/grid/AStarPathfinder.h"
#include "app/grid/SquaredGrid.h"
#include "platform/scene/Scene.h"
#include "support/FrameStepper.h"

namespace app {
namespace {

// Physics with point obstacles: a query circle hits an obstacle whose point lies inside it.
class PointObstacles final : public ICircleOverlapQuery {
public:
    // Returns the obstacle's collider, so tests can ask the grid to ignore it.
    const platform::Collider2D* Add(glm::vec2 point, std::int32_t layers = 1) {
        _obstacles.push_back({point, layers});
        // The new obstacle's index selects its marker, which gives the same pointer that
        // OverlapCircle later returns for it.
        return Collider(_obstacles.size() - 1);
    }

    const platform::Collider2D* OverlapCircle(glm::vec2 center, float radius,
                                              std::int32_t layerMask) const override {
        // The counters are mutable because the interface makes this method const.
        ++queries;
        lastRadius = radius;
        for (std::size_t i = 0; i < _obstacles.size(); ++i) {
            glm::vec2 d = _obstacles[i].point - center;
            // Squared lengths avoid a root, and a point exactly on the rim counts as a hit. When
            // several match, the one added first is returned.
            if ((_obstacles[i].layers & layerMask) != 0 && d.x * d.x + d.y * d.y <= radius * radius) {
                return Collider(i);
            }
        }
        return nullptr;
    }

    mutable int queries = 0;
    mutable float lastRadius = 0.0f;

private:
    struct Obstacle {
        glm::vec2 point;
        std::int32_t layers;
    };
    // Distinct addresses stand for distinct colliders; they are only compared.
    const platform::Collider2D* Collider(std::size_t index) const {
        return reinterpret_cast<const platform::Collider2D*>(&_markers[index]);
    }

    std::vector<Obstacle> _obstacles;
    // One byte per obstacle under the same index, so a test may add at most 16.
    char _markers[16] = {};
};

class SquaredGridTest : public ::testing::Test {
protected:
    // A grid of count x count cells of size 1 at the origin, the cell (x, y) centred at world
    // (start - x, start - y).
    SquaredGrid& NewGrid(int countX, int countY) {
        platform::GameObject& object = _scene.CreateObject("grid");
        Field& field = object.AddComponent<Field>();
        field.SetCount({countX, countY, 1});
        SquaredGrid& grid = object.AddComponent<SquaredGrid>();
        grid.Construct(_physics);
        return grid;
    }

    glm::vec2 CellCentre(SquaredGrid& grid, int x, int y) {
        // Obstacles are placed through the grid's own conversion, so the tests need not repeat its
        // geometry.
        return glm::vec2(grid.GetWorld(Node{true, x, y}));
    }

    testing_support::FrameStepper _stepper;
    platform::SceneManager _scenes{_stepper.Loop()};
    platform::Scene& _scene = _scenes.CreateScene("grid");
    PointObstacles _physics;
};

std::vector<std::pair<int, int>> Cells(const Path& path) {
    std::vector<std::pair<int, int>> cells;
    for (const Node& node : path.Graph) {
        cells.emplace_back(node.FieldX, node.FieldY);
    }
    return cells;
}

TEST_F(SquaredGridTest, GenerateFieldSamplesEveryCellOnce) {
    SquaredGrid& grid = NewGrid(3, 2);
    _physics.Add(CellCentre(grid, 1, 1));

    grid.GenerateField();

    // One query per cell: 3 x 2 = 6, each with a radius of half the cell size.
    EXPECT_EQ(_physics.queries, 6);
    EXPECT_FLOAT_EQ(_physics.lastRadius, 0.5f);
    EXPECT_EQ(grid.Size(), glm::ivec2(3, 2));
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 2; ++y) {
            EXPECT_EQ(grid.Model().At(x, y).Walkable, !(x == 1 && y == 1)) << x << "," << y;
            EXPECT_EQ(grid.Model().At(x, y).FieldX, x);
        }
    }
}

TEST_F(SquaredGridTest, IgnoredCollidersAndOtherLayersLeaveCellsWalkable) {
    SquaredGrid& grid = NewGrid(3, 1);
    const platform::Collider2D* gate = _physics.Add(CellCentre(grid, 0, 0));
    // The layers here are a bit mask: 0b10 & 0b01 is zero, so this obstacle is filtered out. Cell
    // 0 is spared by the ignore list instead, which leaves cell 2 as the one that must be blocked.
    _physics.Add(CellCentre(grid, 1, 0), 0b10);
    _physics.Add(CellCentre(grid, 2, 0));
    grid.SetCollisionTestMask(0b01);
    const platform::Collider2D* ignore[] = {gate};

    grid.GenerateField(ignore);

    EXPECT_TRUE(grid.Model().At(0, 0).Walkable);
    EXPECT_TRUE(grid.Model().At(1, 0).Walkable);
    EXPECT_FALSE(grid.Model().At(2, 0).Walkable);
}

TEST_F(SquaredGridTest, NeighboursComeInTheFixedOrder) {
    SquaredGrid& grid = NewGrid(3, 3);
    grid.GenerateField();

    Neighbours centre = grid.GetNeighbours(Node{true, 1, 1});
    Neighbours corner = grid.GetNeighbours(Node{true, 0, 0});

    // x runs in the outer loop and y in the inner one, with the cell itself left out. A path
    // search may break ties by this order, so changing it can change paths.
    const std::pair<int, int> expected[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
    ASSERT_EQ(centre.Count(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(centre[i].FieldX, expected[i].first);
        EXPECT_EQ(centre[i].FieldY, expected[i].second);
    }
    // The corner keeps just (0,1), (1,0) and (1,1), still in the same order.
    ASSERT_EQ(corner.Count(), 3);
    EXPECT_EQ(corner[0].FieldX, 0);
    EXPECT_EQ(corner[0].FieldY, 1);
}

TEST_F(SquaredGridTest, Heuristic) {
    SquaredGrid& grid = NewGrid(4, 4);
    struct Case {
        Node a;
        Node b;
        int cost;
    };
    // Diagonals cost 14 and straight steps 10. From (0,0) to (3,1) there is one diagonal and two
    // straight steps, 14 + 20 = 34; from (3,0) to (0,3) three diagonals, 42.
    const Case cases[] = {{{true, 0, 0}, {true, 3, 1}, 34},
                          {{true, 0, 0}, {true, 1, 0}, 10},
                          {{true, 0, 0}, {true, 1, 1}, 14},
                          {{true, 2, 2}, {true, 2, 2}, 0},
                          {{true, 3, 0}, {true, 0, 3}, 42}};
    for (const auto& c : cases) {
        EXPECT_EQ(grid.GetHeuristic(c.a, c.b), c.cost);
        // Swapping the ends must not change the estimate.
        EXPECT_EQ(grid.GetHeuristic(c.b, c.a), c.cost);
    }
}

TEST_F(SquaredGridTest, GetFieldTruncatesToAWalkableProbe) {
    SquaredGrid& grid = NewGrid(3, 3);
    _physics.Add(CellCentre(grid, 1, 1));
    grid.GenerateField();

    // World axes run against cell axes, so subtracting 0.4 moves the point to cell coordinate 1.4,
    // which is cut to 1.
    Node probe = grid.GetField(glm::vec3(CellCentre(grid, 1, 1) - glm::vec2(0.4f), 0.0f));

    EXPECT_EQ(probe.FieldX, 1);
    EXPECT_EQ(probe.FieldY, 1);
    // The cell is blocked in the model, yet the probe says walkable: it carries coordinates, not
    // the cell's state.
    EXPECT_TRUE(probe.Walkable);
}

TEST_F(SquaredGridTest, AStarOverTheGrid) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> blocked;
        std::pair<int, int> start;
        std::pair<int, int> target;
        std::vector<std::pair<int, int>> path;
    };
    const Case cases[] = {
        {"empty grid diagonal", {}, {0, 0}, {2, 2}, {{0, 0}, {1, 1}, {2, 2}}},
        {"start is target", {}, {2, 1}, {2, 1}, {{2, 1}}},
        {"blocked target", {{2, 2}}, {0, 0}, {2, 2}, {}},
        {"blocked start", {{0, 0}}, {0, 0}, {2, 0}, {{0, 0}, {1, 0}, {2, 0}}},
        {"no route", {{1, 0}, {1, 1}, {1, 2}}, {0, 0}, {2, 2}, {}},
    };
    for (const auto& c : cases) {
        // Assigning over the member empties the obstacle list but keeps the object's address, so
        // grids made in earlier rounds still refer to a live query.
        _physics = PointObstacles();
        SquaredGrid& grid = NewGrid(3, 3);
        for (auto [x, y] : c.blocked) {
            _physics.Add(CellCentre(grid, x, y));
        }
        AStarPathfinder finder(grid);
        // Scan makes the grid sample its obstacles, so it has to come after they are added and
        // before the search.
        finder.Scan();

        Path path = finder.FindPath(grid.GetWorld(Node{true, c.start.first, c.start.second}),
                                    grid.GetWorld(Node{true, c.target.first, c.target.second}));

        EXPECT_EQ(Cells(path), c.path) << c.name;
        ASSERT_EQ(path.World.size(), path.Graph.size()) << c.name;
        for (std::size_t i = 0; i < path.Graph.size(); ++i) {
            // World positions match the graph entry by entry, in the same order.
            EXPECT_EQ(path.World[i], grid.GetWorld(path.Graph[i])) << c.name;
        }
        // The blocked-start path also has three cells but takes straight steps, 10 + 10 = 20, so
        // it is kept out of this check.
        if (c.path.size() == 3 && c.blocked.empty()) {
            EXPECT_EQ(finder.InfoOf(path.Graph.back()).GCost, 28);
        }
    }
}

TEST_F(SquaredGridTest, TemplatesSetItsFields) {
    platform::ComponentRegistry registry;
    // The type name in the JSON can be resolved once the component is registered, so this precedes
    // Instantiate.
    SquaredGrid::Register(registry);
    platform::Templates templates(registry);
    auto source = platform::Template::Parse(
        R"({"name": "grid", "components": [{"type": "SquaredGrid",
            "fields": {"_collisionTestMask": 2, "_snappingMode": 2}}]})",
        "grid.json");
    platform::GameObject* object = templates.Instantiate(*source, _scene);
    // Stops the test before the pointer is used below.
    ASSERT_NE(object, nullptr);
    // The field joins after the grid component exists, so the grid cannot depend on finding it at
    // creation.
    object->AddComponent<Field>().SetCount({3, 1, 1});
    SquaredGrid& grid = *object->GetComponent<SquaredGrid>();
    grid.Construct(_physics);
    // The template's mask 2 is 0b10, so this obstacle on 0b01 is skipped and the next one blocks
    // cell 1.
    _physics.Add(CellCentre(grid, 0, 0), 0b01);
    _physics.Add(CellCentre(grid, 1, 0), 0b10);

    grid.GenerateField();

    EXPECT_TRUE(grid.Model().At(0, 0).Walkable);
    EXPECT_FALSE(grid.Model().At(1, 0).Walkable);
    // Rounded snapping: 1.4 cells from the start reads as cell 1.
    Node probe = grid.GetField(glm::vec3(CellCentre(grid, 1, 0) + glm::vec2(0.4f, 0.0f), 0.0f));
    // Adding 0.4 in world units gives cell coordinate 1 - 0.4 = 0.6. Truncation would yield 0, so
    // a 1 shows that the template's snapping mode took effect.
    EXPECT_EQ(probe.FieldX, 1);
}

}  // namespace
}  // namespace app
