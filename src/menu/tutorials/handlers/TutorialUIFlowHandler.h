// Ends a step on the UI flow: "ui_node" when a node is entered, "ui_node_exit" when one is left;
// an empty parameter fits any node, else the node's name must be the parameter (letter case
// respected). Main thread only.
#pragma once

#include <string_view>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class FlowNode;
}
namespace Dravik::Tutorials {
class TutorialStepSystem;
}
namespace brevok::Menu {
class IUINodeHandler;
}

namespace brevok::App::Tutorials {

class TutorialUIFlowHandler final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    struct TriggerKeys {
        static constexpr std::string_view UI_NODE = "ui_node";
        static constexpr std::string_view UI_NODE_EXIT = "ui_node_exit";
    };

    using Inject = platform::di::Inject<Menu::IUINodeHandler&, Dravik::Tutorials::TutorialStepSystem&>;
    TutorialUIFlowHandler(Menu::IUINodeHandler& nodeHandler, Dravik::Tutorials::TutorialStepSystem& steps)
        : _nodeHandler(nodeHandler), _tutorialStepSystem(steps) {}
    TutorialUIFlowHandler(const TutorialUIFlowHandler&) = delete;
    TutorialUIFlowHandler& operator=(const TutorialUIFlowHandler&) = delete;

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnNode(std::string_view key, const platform::FlowNode& node);

    Menu::IUINodeHandler& _nodeHandler;
    Dravik::Tutorials::TutorialStepSystem& _tutorialStepSystem;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::App::Tutorials
