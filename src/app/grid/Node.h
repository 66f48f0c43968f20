// One cell of a path-finding grid: its coordinates and whether it can be walked.
//
// Two equalities: == and != compare the coordinates only (is this the cell I am looking
// for?), while NodeHash and NodeEquals, used by the path finder's sets and maps, compare all
// three fields, so a cell's blocked model node and a walkable probe of the same cell are
// different entries. A value type; any thread.
#pragma once

#include <cstddef>
#include <functional>

namespace app {

struct Node {
    bool Walkable = false;
    int FieldX = 0;
    int FieldY = 0;

    friend bool operator==(const Node& a, const Node& b) {
        return a.FieldX == b.FieldX && a.FieldY == b.FieldY;
    }
};

// Equality of all three fields.
struct NodeEquals {
    bool operator()(const Node& a, const Node& b) const {
        return a.Walkable == b.Walkable && a.FieldX == b.FieldX && a.FieldY == b.FieldY;
    }
};

struct NodeHash {
    std::size_t operator()(const Node& node) const {
        std::size_t hash = std::hash<int>()(node.FieldX);
        hash = hash * 31 + std::hash<int>()(node.FieldY);
        return hash * 2 + (node.Walkable ? 1 : 0);
    }
};

}  // namespace app
