// FlowNode: one state of a flow graph: a name, a type ("ui" for screen
// states, "plain" otherwise), and the views it shows and hides when the
// flow enters and leaves it.
//
// Entered and Exited are delivered at the end of the frame in which the
// flow moved (FramePhase::EndOfFrame), and not at all if the graph is gone
// by then; the views are shown and hidden at once, when the flow moves.
// Nodes live as long as their graph. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/ui/UiFwd.h"

namespace platform {

struct ViewAddress {
    std::string category;
    std::string name;
};

class FlowNode {
public:
    static constexpr const char* UiNodeType = "ui";

    FlowNode(std::string name, std::string type) : _name(std::move(name)), _type(std::move(type)) {}
    FlowNode(const FlowNode&) = delete;
    FlowNode& operator=(const FlowNode&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const std::string& Type() const { return _type; }
    [[nodiscard]] bool IsUiNode() const { return _type == UiNodeType; }

    struct Actions {
        std::vector<ViewAddress> show;
        std::vector<ViewAddress> hide;
    };
    [[nodiscard]] const Actions& OnEnter() const { return _onEnter; }
    [[nodiscard]] const Actions& OnExit() const { return _onExit; }

    Event<FlowNode&> Entered;
    Event<FlowNode&> Exited;

private:
    friend class FlowGraph;

    std::string _name;
    std::string _type;
    Actions _onEnter;
    Actions _onExit;
};

}  // namespace platform
