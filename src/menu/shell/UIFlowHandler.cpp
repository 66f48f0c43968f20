/*
 * Turns a flow graph's per-node events into a single pair of events, NodeEntered and NodeExited.
 * Attach binds at once or on the controller's Initialized event, OnFlowInitialized then follows
 * that controller's graph, and SubscribeToFlow hooks its UI nodes each time the graph starts
 * running. Entries pass through Announce, which records the current node and drops repeats.
 */
#include "menu/shell/UIFlowHandler.h"

#include "platform/ui/FlowController.h"
#include "platform/ui/FlowGraph.h"
#include "platform/ui/FlowNode.h"

namespace brevok::Menu {

void UIFlowHandler::Attach(platform::FlowController& controller) {
    // Must run before _flowController is replaced: Unsubscribe compares _graph with the graph of
    // the controller held now, so after the swap the old graph would keep its callbacks.
    Unsubscribe();
    if (platform::FlowController* previous = _flowController.Get()) {
        previous->Initialized.Unsubscribe(_initialized);
    }
    _flowController = platform::Ref<platform::FlowController>(controller);
    _initialized = controller.Initialized.Subscribe([this] { OnFlowInitialized(); });
    if (controller.IsInitialized()) {
        OnFlowInitialized();
    }
}

platform::FlowGraph* UIFlowHandler::Graph() const {
    platform::FlowController* controller = _flowController.Get();
    return controller != nullptr ? controller->Graph() : nullptr;
}

void UIFlowHandler::OnFlowInitialized() {
    platform::FlowGraph* graph = Graph();
    if (graph == nullptr) {
        return;
    }
    // A second initialization with the same graph keeps the existing StateChanged subscription, so
    // one start still leads to one SubscribeToFlow.
    if (_graph != graph) {
        Unsubscribe();
        _graph = graph;
        _stateChanged = graph->StateChanged.Subscribe([this](bool running) {
            if (running) {
                SubscribeToFlow();
            }
        });
    }
    if (graph->IsRunning()) {
        SubscribeToFlow();
    }
}

void UIFlowHandler::SubscribeToFlow() {
    platform::FlowGraph* graph = Graph();
    if (graph == nullptr) {
        return;
    }
    // Runs again on every start of the graph. Without dropping the old ids first, one exit would
    // raise NodeExited twice.
    for (auto& [node, ids] : _nodes) {
        node->Entered.Unsubscribe(ids.first);
        node->Exited.Unsubscribe(ids.second);
    }
    _nodes.clear();
    for (const auto& node : graph->Nodes()) {
        if (!node->IsUiNode()) {
            continue;
        }
        auto entered = node->Entered.Subscribe([this](platform::FlowNode& entered) { Announce(entered); });
        auto exited = node->Exited.Subscribe([this](platform::FlowNode& left) {
            // Marked before listeners run, and _currentNode stays on the left node until the next
            // entry. So a node entered, exited and entered again is announced twice, while one
            // found active on subscribing and then delivered by the graph is announced once.
            if (&left == _currentNode) {
                _currentLeft = true;
            }
            NodeExited.Invoke(left);
        });
        _nodes.emplace_back(node.get(), std::make_pair(entered, exited));
    }
    // The node entered before we listened is announced once, as the graph would at frame end.
    if (platform::FlowNode* active = graph->ActiveNode(); active != nullptr && active->IsUiNode()) {
        Announce(*active);
    }
}

void UIFlowHandler::Announce(platform::FlowNode& node) {
    // The graph's own delivery of a node already announced on subscribing is not repeated.
    if (&node == _currentNode && !_currentLeft) {
        return;
    }
    _currentNode = &node;
    _currentLeft = false;
    NodeEntered.Invoke(node);
}

void UIFlowHandler::Unsubscribe() {
    // Only while the graph still exists: it dies with its controller.
    if (_graph != nullptr && Graph() == _graph) {
        _graph->StateChanged.Unsubscribe(_stateChanged);
        for (auto& [node, ids] : _nodes) {
            node->Entered.Unsubscribe(ids.first);
            node->Exited.Unsubscribe(ids.second);
        }
    }
    // Cleared even when the graph is gone, so no pointer to its nodes stays behind.
    _nodes.clear();
    _graph = nullptr;
    _currentNode = nullptr;
}

void UIFlowHandler::Dispose() {
    Unsubscribe();
    if (platform::FlowController* controller = _flowController.Get()) {
        controller->Initialized.Unsubscribe(_initialized);
    }
}

bool UIFlowHandler::IsCurrentNode(const platform::FlowNode& node) const {
    platform::FlowGraph* graph = Graph();
    return graph != nullptr && graph->ActiveNode() == &node;
}

bool UIFlowHandler::IsCurrentNodeNamed(std::string_view name) const {
    platform::FlowGraph* graph = Graph();
    return graph != nullptr && graph->ActiveNode() != nullptr && graph->ActiveNode()->Name() == name;
}

}  // namespace brevok::Menu
