/*
 * Turns the enter and exit events of a flow graph's nodes into tracker calls. Setting a controller
 * first drops the old subscriptions, then listens at once or waits for the controller's
 * Initialized event. The list of node subscriptions doubles as the sign that listening has begun,
 * both when listening starts and when the component is destroyed.
 */
#include "services/analytics/events/UIFlowAnalyticsHandler.h"

#include "platform/ui/FlowGraph.h"
#include "platform/ui/FlowNode.h"
#include "services/analytics/events/UIFlowAnalytics.h"

namespace Dravik::Analytics {

void UIFlowAnalyticsHandler::SetFlowHandler(platform::FlowController* flowHandler) {
    // This must come before the new controller is stored, because the old one is reached through
    // _uiFlowHandler. It also empties _nodeSubscriptions; otherwise Listen would return early for
    // the new controller.
    Unsubscribe();
    if (flowHandler == nullptr) {
        return;
    }
    _uiFlowHandler = platform::Ref<platform::FlowController>(*flowHandler);
    if (flowHandler->IsInitialized()) {
        Listen();
    } else {
        _initializedSubscription = flowHandler->Initialized.Subscribe([this] { Listen(); });
    }
}

void UIFlowAnalyticsHandler::Listen() {
    platform::FlowController* controller = _uiFlowHandler.Get();
    platform::FlowGraph* graph = controller != nullptr ? controller->Graph() : nullptr;
    // A filled list means the nodes are already subscribed, so a repeated Initialized event does
    // not double the reports.
    if (graph == nullptr || !_nodeSubscriptions.empty()) {
        return;
    }
    for (const auto& node : graph->Nodes()) {
        platform::FlowNode* flowNode = node.get();
        const platform::SubscriptionId entered =
            flowNode->Entered.Subscribe([this](platform::FlowNode& n) { ReportEntered(n); });
        const platform::SubscriptionId exited =
            flowNode->Exited.Subscribe([this](platform::FlowNode& n) { ReportExited(n); });
        // The node is kept beside its two ids because each id can only be removed from the event
        // that gave it.
        _nodeSubscriptions.push_back({flowNode, {entered, exited}});
    }
    // The subscriptions see only later changes, so a node that was active before them is reported
    // here.
    if (platform::FlowNode* current = CurrentNode()) {
        ReportEntered(*current);
    }
}

platform::FlowNode* UIFlowAnalyticsHandler::CurrentNode() const {
    platform::FlowController* controller = _uiFlowHandler.Get();
    platform::FlowGraph* graph = controller != nullptr ? controller->Graph() : nullptr;
    return graph != nullptr ? graph->ActiveNode() : nullptr;
}

void UIFlowAnalyticsHandler::Unsubscribe() {
    // The nodes live as long as the graph, which lives as long as the controller.
    if (platform::FlowController* controller = _uiFlowHandler.Get()) {
        controller->Initialized.Unsubscribe(_initializedSubscription);
        if (controller->Graph() != nullptr) {
            for (auto& [node, ids] : _nodeSubscriptions) {
                node->Entered.Unsubscribe(ids.first);
                node->Exited.Unsubscribe(ids.second);
            }
        }
    }
    // Cleared even when the controller has gone; the stored node pointers are then dropped without
    // being followed.
    _nodeSubscriptions.clear();
    _uiFlowHandler = nullptr;
}

void UIFlowAnalyticsHandler::OnDestroy() {
    // Read before Unsubscribe, which clears both the list and the controller reference. An empty
    // list means no node was subscribed, so no exit is reported.
    platform::FlowNode* current = _nodeSubscriptions.empty() ? nullptr : CurrentNode();
    Unsubscribe();
    if (current != nullptr) {
        ReportExited(*current);
    }
}

void UIFlowAnalyticsHandler::ReportEntered(platform::FlowNode& node) {
    if (_analytics != nullptr) {
        _analytics->TrackFlowNodeEnter(node.Name(), "");
    }
}

void UIFlowAnalyticsHandler::ReportExited(platform::FlowNode& node) {
    if (_analytics != nullptr) {
        _analytics->TrackFlowNodeExit(node.Name(), "");
    }
}

}  // namespace Dravik::Analytics
