/*
 * Exercises the path search on small grids drawn as text, so no scene or physics is needed. The
 * test grid supplies nodes, neighbours, distance estimates and world positions, and the finder
 * returns a path holding the nodes and their world positions side by side. Start and target are
 * passed as probe nodes or world points, and the finder looks up the real cells in the grid's
 * model. Costs can be read back from the finder after a search.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/grid/AStarPathfinder.h"

namespace app {
namespace {

// A grid drawn as text rows ('#' blocked), x along a row and y down the rows, with the
// eight-neighbour order and costs of the game's square grid.
class TextGrid final : public IGrid {
public:
    // The first row sets the width, so the others must be at least as long. No rows give a 0 x 0
    // model.
    explicit TextGrid(std::vector<std::string> rows)
        : _model(static_cast<int>(rows.empty() ? 0 : rows[0].size()), static_cast<int>(rows.size())) {
        for (int y = 0; y < _model.SizeY(); ++y) {
            for (int x = 0; x < _model.SizeX(); ++x) {
                _model.At(x, y) =
                    Node{rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] != '#', x, y};
            }
        }
    }

    glm::ivec2 Size() const override { return {_model.SizeX(), _model.SizeY()}; }
    const NodeModel& Model() const override { return _model; }
    // Blocked cells are returned too, so the search itself has to test Walkable. Only the grid's
    // edges cut the list: a corner has three neighbours, an inner cell eight.
    Neighbours GetNeighbours(const Node& node) const override {
        Neighbours neighbours;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                int x = node.FieldX + dx;
                int y = node.FieldY + dy;
                if ((dx != 0 || dy != 0) && x >= 0 && x < _model.SizeX() && y >= 0 && y < _model.SizeY()) {
                    neighbours.Add(_model.At(x, y));
                }
            }
        }
        return neighbours;
    }
    int GetHeuristic(const Node& a, const Node& b) const override {
        int dx = std::abs(a.FieldX - b.FieldX);
        int dy = std::abs(a.FieldY - b.FieldY);
        // Diagonal steps cover the shorter distance and straight steps the rest: from (0,0) to
        // (3,1) that is 14 + 20 = 34.
        return 14 * std::min(dx, dy) + 10 * std::abs(dx - dy);
    }
    // The constructor has already filled the model, so generating again has nothing to do.
    void GenerateField() override {}
    void GenerateField(std::span<const platform::Collider2D* const>) override {}
    glm::vec3 GetWorld(const Node& node) const override {
        return {static_cast<float>(node.FieldX), static_cast<float>(node.FieldY), 0.0f};
    }
    Node GetField(glm::vec3 world) const override {
        // The cast cuts toward zero, and the node is marked walkable whatever the cell holds.
        return Node{true, static_cast<int>(world.x), static_cast<int>(world.y)};
    }

private:
    NodeModel _model;
};

std::vector<std::pair<int, int>> Cells(const Path& path) {
    std::vector<std::pair<int, int>> cells;
    for (const Node& node : path.Graph) {
        cells.emplace_back(node.FieldX, node.FieldY);
    }
    return cells;
}

Node Probe(int x, int y) {
    // Marked walkable even over a '#', so the blocked-target case passes only if the finder
    // consults the model's node.
    return Node{true, x, y};
}

TEST(AStarPathfinderTest, FindsPaths) {
    using Cells_ = std::vector<std::pair<int, int>>;
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::pair<int, int> start;
        std::pair<int, int> target;
        Cells_ path;
    };
    // A start equal to the target wins over being blocked, hence the one-cell path on "#". Around
    // the wall, the gap at (2,1) is the sole way through. Diagonals may slip between two blocked
    // cells.
    const Case cases[] = {
        {"diagonal across an empty grid", {"...", "...", "..."}, {0, 0}, {2, 2}, {{0, 0}, {1, 1}, {2, 2}}},
        {"start is the target", {"...", "...", "..."}, {1, 1}, {1, 1}, {{1, 1}}},
        {"blocked target", {"...", ".#.", "..."}, {0, 0}, {1, 1}, {}},
        {"blocked target that is the start", {"#"}, {0, 0}, {0, 0}, {{0, 0}}},
        {"blocked start is still expanded", {"#.."}, {0, 0}, {2, 0}, {{0, 0}, {1, 0}, {2, 0}}},
        {"no route", {".#.", ".#.", ".#."}, {0, 0}, {2, 2}, {}},
        {"around a wall", {"...", "##.", "..."}, {0, 2}, {0, 0}, {{0, 2}, {1, 2}, {2, 1}, {1, 0}, {0, 0}}},
        {"diagonal between two blocked cells", {".#", "#."}, {0, 0}, {1, 1}, {{0, 0}, {1, 1}}},
    };
    for (const auto& c : cases) {
        TextGrid grid(c.rows);
        AStarPathfinder finder(grid);

        Path path =
            finder.FindPath(Probe(c.start.first, c.start.second), Probe(c.target.first, c.target.second));

        EXPECT_EQ(Cells(path), c.path) << c.name;
        EXPECT_EQ(path.World.size(), path.Graph.size()) << c.name;
    }
}

TEST(AStarPathfinderTest, DiagonalCostsFourteenAStep) {
    TextGrid grid({"...", "...", "..."});
    AStarPathfinder finder(grid);

    Path path = finder.FindPath(Probe(0, 0), Probe(2, 2));

    // Two diagonal steps: 14 + 14 = 28.
    EXPECT_EQ(finder.InfoOf(path.Graph.back()).GCost, 28);
    EXPECT_EQ(path.World.back(), glm::vec3(2.0f, 2.0f, 0.0f));
}

TEST(AStarPathfinderTest, WorldPositionsGoThroughTheGrid) {
    TextGrid grid({"....", "...."});
    AStarPathfinder finder(grid);

    Path path = finder.FindPath(glm::vec3(0.0f), glm::vec3(3.0f, 0.0f, 0.0f));

    EXPECT_EQ(Cells(path), (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
}

TEST(AStarPathfinderTest, CostsAreClearedBetweenSearches) {
    TextGrid grid({"...."});
    AStarPathfinder finder(grid);

    (void)finder.FindPath(Probe(0, 0), Probe(3, 0));
    (void)finder.FindPath(Probe(3, 0), Probe(3, 0));

    // The first search went through this cell at cost 10. The second starts on its target, so
    // costs have to be cleared even when no step is needed.
    EXPECT_EQ(finder.InfoOf(grid.Model().At(1, 0)).GCost, 0);
}

}  // namespace
}  // namespace app
