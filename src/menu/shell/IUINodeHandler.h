// Which UI node (screen state) of the flow graph is current, and when nodes are entered and left.
// Events arrive at the end of the frame in which the flow moved.
#pragma once

#include <string_view>

#include "platform/core/Event.h"

namespace platform {
class FlowNode;
}

namespace brevok::Menu {

class IUINodeHandler {
public:
    virtual ~IUINodeHandler() = default;
    // The last UI node announced as entered (kept after it is left); null before any.
    [[nodiscard]] virtual platform::FlowNode* CurrentNode() const = 0;
    // True only while the graph's active node is node.
    [[nodiscard]] virtual bool IsCurrentNode(const platform::FlowNode& node) const = 0;
    // True while the graph's active node is named name.
    [[nodiscard]] virtual bool IsCurrentNodeNamed(std::string_view name) const = 0;

    platform::Event<platform::FlowNode&> NodeEntered;
    platform::Event<platform::FlowNode&> NodeExited;
};

}  // namespace brevok::Menu
