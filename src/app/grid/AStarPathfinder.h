// A* over a grid's eight-neighbour model, for small grids.
//
// Straight steps cost 10 and diagonal ones 14 (the grid's heuristic between neighbours); the
// open list is scanned in full for the lowest total cost, the earlier entry winning ties. A
// blocked target is never entered, so it gives Path::Empty() unless it is the start; a start
// that is blocked in the model is still expanded. Diagonal steps between two blocked cells are
// allowed. The per-node costs are kept between searches and cleared at the start of each.
// Main thread only.
#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/grid/Pathfinder.h"

namespace app {

class AStarPathfinder final : public Pathfinder {
public:
    struct Info {
        int GCost = 0;
        int HCost = 0;
        Node Parent;

        [[nodiscard]] int FCost() const { return GCost + HCost; }
    };

    using Pathfinder::Pathfinder;

    [[nodiscard]] Path FindPath(const Node& start, const Node& target) override;
    [[nodiscard]] Path FindPath(glm::vec3 source, glm::vec3 target) override;

    // The costs the last search left for node (zeros for a node it never reached).
    [[nodiscard]] Info InfoOf(const Node& node) const;

private:
    Info& InfoFor(const Node& node) { return _nodeInfo[node]; }
    [[nodiscard]] Path Retrace(const Node& start, const Node& end);
    [[nodiscard]] bool InOpenList(const Node& node) const;

    std::unordered_map<Node, Info, NodeHash, NodeEquals> _nodeInfo;
    std::vector<Node> _openList;
    std::unordered_set<Node, NodeHash, NodeEquals> _closedSet;
};

}  // namespace app
