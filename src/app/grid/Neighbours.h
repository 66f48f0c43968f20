// Up to eight neighbouring cells, held in place (no allocation per call). A value type.
#pragma once

#include <array>

#include "app/grid/Node.h"

namespace app {

class Neighbours {
public:
    void Add(const Node& node) { _nodes[static_cast<std::size_t>(_count++)] = node; }
    [[nodiscard]] int Count() const { return _count; }
    [[nodiscard]] const Node* begin() const { return _nodes.data(); }
    [[nodiscard]] const Node* end() const { return _nodes.data() + _count; }
    [[nodiscard]] const Node& operator[](int index) const { return _nodes[static_cast<std::size_t>(index)]; }

private:
    std::array<Node, 8> _nodes{};
    int _count = 0;
};

}  // namespace app
