// The grid's cells as a two-dimensional array, indexed [x, y]. A value type.
#pragma once

#include <cassert>
#include <vector>

#include "app/grid/Node.h"

namespace app {

class NodeModel {
public:
    NodeModel() = default;
    NodeModel(int sizeX, int sizeY)
        : _sizeX(sizeX),
          _sizeY(sizeY),
          _nodes(static_cast<std::size_t>(sizeX) * static_cast<std::size_t>(sizeY)) {
        assert(sizeX >= 0 && sizeY >= 0 && "NodeModel: negative size");
    }

    [[nodiscard]] int SizeX() const { return _sizeX; }
    [[nodiscard]] int SizeY() const { return _sizeY; }
    // The cell at (x, y); both must lie inside the model (asserted).
    [[nodiscard]] const Node& At(int x, int y) const { return _nodes[Index(x, y)]; }
    Node& At(int x, int y) { return _nodes[Index(x, y)]; }

private:
    [[nodiscard]] std::size_t Index(int x, int y) const {
        assert(x >= 0 && x < _sizeX && y >= 0 && y < _sizeY && "NodeModel: cell outside the model");
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(_sizeY) + static_cast<std::size_t>(y);
    }

    int _sizeX = 0;
    int _sizeY = 0;
    std::vector<Node> _nodes;
};

}  // namespace app
