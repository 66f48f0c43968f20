// FlowGraph: the UI flow as a graph of nodes, loaded from a JSON asset in
// assets/ui/ (format in docs/formats/flow-graphs.md).
//
// Start enters the start node and the graph runs; a signal named by a
// transition from the active node (or from "*", any node) moves the flow:
// the active node's exit actions run, the target's enter actions run, and
// the nodes' Exited then Entered follow at the end of the frame. Transitions
// are tried in file order; the first match wins. A move asked for while one
// is running (a view's handler raising a signal) happens right after it.
// Stop leaves the active node. StateChanged reports running and stopped;
// ActiveNodeChanged reports a move at once. Load reports every problem with
// the source and the place in the file and skips that part; a document with
// no usable start node gives no graph. The services must outlive the graph.
// Main thread only.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Event.h"
#include "platform/ui/FlowNode.h"
#include "platform/ui/UiFwd.h"

namespace platform {

class FrameLoop;

class FlowGraph {
public:
    struct Services {
        FrameLoop& loop;
        SignalService& signals;
        ViewRegistry& views;
    };

    static std::unique_ptr<FlowGraph> Load(const nlohmann::json& document, std::string source,
                                           Services services);
    ~FlowGraph();
    FlowGraph(const FlowGraph&) = delete;
    FlowGraph& operator=(const FlowGraph&) = delete;

    [[nodiscard]] const std::string& Source() const { return _source; }
    [[nodiscard]] const std::vector<std::unique_ptr<FlowNode>>& Nodes() const { return _nodes; }
    [[nodiscard]] FlowNode* FindNode(std::string_view name) const;
    [[nodiscard]] FlowNode& StartNode() const { return *_start; }
    // Null while stopped.
    [[nodiscard]] FlowNode* ActiveNode() const { return _active; }
    [[nodiscard]] bool IsRunning() const { return _running; }

    void Start();
    void Stop();
    // Moves to a node by name while running; false (logged) for an unknown name or a stopped graph.
    bool MoveTo(std::string_view nodeName);

    Event<bool> StateChanged;
    Event<FlowNode&> ActiveNodeChanged;

private:
    struct Transition {
        FlowNode* from = nullptr;  // null: any node
        FlowNode* to = nullptr;
        std::string category;
        std::string name;
    };

    FlowGraph(std::string source, Services services);
    void Parse(const nlohmann::json& document);
    void ParseNode(const nlohmann::json& node, std::size_t index);
    void ParseActions(const nlohmann::json& actions, const std::string& where, FlowNode::Actions& out);
    void ParseTransition(const nlohmann::json& transition, std::size_t index);
    void Subscribe();
    void OnSignal(const std::string& category, const std::string& name);
    void Move(FlowNode& target);
    void Exit(FlowNode& node);
    void Enter(FlowNode& node);
    void RunActions(const FlowNode& node, const FlowNode::Actions& actions, const char* when);
    void Deliver(FlowNode& node, bool entered);
    void Warn(const std::string& text) const;

    std::string _source;
    Services _services;
    std::vector<std::unique_ptr<FlowNode>> _nodes;
    std::vector<Transition> _transitions;
    std::vector<std::pair<Signal*, SubscriptionId>> _subscriptions;
    FlowNode* _start = nullptr;
    FlowNode* _active = nullptr;
    std::deque<FlowNode*> _queued;
    bool _running = false;
    bool _moving = false;
    std::shared_ptr<const char> _alive = std::make_shared<const char>(0);
};

}  // namespace platform
