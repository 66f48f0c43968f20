/*
 * Searches from the start cell by repeatedly moving the cheapest open node to the closed set and
 * opening or improving its neighbours, until the target is taken or the open list runs dry. Costs
 * and parents live in _nodeInfo, which Retrace follows back to build the path. These containers
 * are members, so one finder can run only one search at a time.
 */
#include "app/grid/AStarPathfinder.h"

#include <algorithm>

namespace app {

Path AStarPathfinder::FindPath(glm::vec3 source, glm::vec3 target) {
    return FindPath(_grid.GetField(source), _grid.GetField(target));
}

Path AStarPathfinder::FindPath(const Node& start, const Node& target) {
    _nodeInfo.clear();
    _openList.clear();
    _closedSet.clear();
    _openList.push_back(start);

    while (!_openList.empty()) {
        std::size_t currentIndex = 0;
        for (std::size_t i = 1; i < _openList.size(); ++i) {
            if (InfoFor(_openList[i]).FCost() < InfoFor(_openList[currentIndex]).FCost()) {
                currentIndex = i;
            }
        }
        // Copied, because the erase on the next line would invalidate a reference into the list.
        Node current = _openList[currentIndex];
        _openList.erase(_openList.begin() + static_cast<std::ptrdiff_t>(currentIndex));
        _closedSet.insert(current);

        // Coordinates alone decide, and only once the node is taken from the list, so a cheaper
        // route found while the target was open still counts.
        if (current == target) {
            return Retrace(start, current);
        }

        for (const Node& neighbour : _grid.GetNeighbours(current)) {
            if (_closedSet.contains(neighbour)) {
                continue;
            }
            if (!neighbour.Walkable) {
                // Closing a blocked cell spares later neighbours from testing it again.
                _closedSet.insert(neighbour);
                continue;
            }
            int cost = InfoFor(current).GCost + _grid.GetHeuristic(current, neighbour);
            bool open = InOpenList(neighbour);
            Info& info = InfoFor(neighbour);
            // A node seen for the first time has a GCost of 0, which no cost can undercut, so the
            // open test is what lets it in.
            if (cost < info.GCost || !open) {
                info.GCost = cost;
                info.HCost = _grid.GetHeuristic(neighbour, target);
                info.Parent = current;
                if (!open) {
                    _openList.push_back(neighbour);
                }
            }
        }
    }
    return Path::Empty();
}

AStarPathfinder::Info AStarPathfinder::InfoOf(const Node& node) const {
    // Uses find rather than InfoFor, which would insert an entry for an unknown node.
    auto found = _nodeInfo.find(node);
    return found == _nodeInfo.end() ? Info{} : found->second;
}

Path AStarPathfinder::Retrace(const Node& start, const Node& end) {
    Path path;
    Node node = end;
    // The start is added after the loop, so a search whose start is its target gives a path of one
    // cell.
    while (!(node == start)) {
        path.Graph.push_back(node);
        node = InfoFor(node).Parent;
    }
    path.Graph.push_back(start);
    std::reverse(path.Graph.begin(), path.Graph.end());
    path.World.reserve(path.Graph.size());
    for (const Node& step : path.Graph) {
        path.World.push_back(_grid.GetWorld(step));
    }
    return path;
}

bool AStarPathfinder::InOpenList(const Node& node) const {
    // Compares all three fields, as the keys of _nodeInfo do; == would ignore Walkable.
    NodeEquals equals;
    return std::any_of(_openList.begin(), _openList.end(),
                       [&](const Node& open) { return equals(open, node); });
}

}  // namespace app
