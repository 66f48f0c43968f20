// Reports the UI flow's node changes to the UI-flow analytics: every node entered and left, the
// current node as entered when it starts listening and as left when it is destroyed. It listens to
// the flow controller's graph, waiting for the graph to load when it has not yet. The controller is
// held weakly; without an injected tracker nothing is sent.
#pragma once

#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/FlowController.h"

namespace platform {
class FlowNode;
}

namespace Dravik::Analytics {

class UIFlowAnalytics;

class UIFlowAnalyticsHandler final : public platform::Component {
public:
    void Construct(UIFlowAnalytics& analytics) { _analytics = &analytics; }

    // Listens to this controller's flow from now on (null: to none).
    void SetFlowHandler(platform::FlowController* flowHandler);

protected:
    void OnDestroy() override;

private:
    void Listen();
    void Unsubscribe();
    [[nodiscard]] platform::FlowNode* CurrentNode() const;
    void ReportEntered(platform::FlowNode& node);
    void ReportExited(platform::FlowNode& node);

    UIFlowAnalytics* _analytics = nullptr;
    platform::Ref<platform::FlowController> _uiFlowHandler;
    platform::SubscriptionId _initializedSubscription = 0;
    std::vector<std::pair<platform::FlowNode*, std::pair<platform::SubscriptionId, platform::SubscriptionId>>>
        _nodeSubscriptions;
};

}  // namespace Dravik::Analytics
