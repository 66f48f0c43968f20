/*
 * Forwards node enter and exit events to the shared step-end check, differing only in the trigger
 * key. Both subscriptions sit in one bag, which Dispose clears.
 */
#include "menu/tutorials/handlers/TutorialUIFlowHandler.h"

#include "menu/shell/IUINodeHandler.h"
#include "menu/tutorials/handlers/TutorialStepEndTrigger.h"
#include "platform/ui/FlowNode.h"

namespace brevok::App::Tutorials {

void TutorialUIFlowHandler::Initialize() {
    _subscriptions.Add(_nodeHandler.NodeEntered,
                       [this](platform::FlowNode& node) { OnNode(TriggerKeys::UI_NODE, node); });
    _subscriptions.Add(_nodeHandler.NodeExited,
                       [this](platform::FlowNode& node) { OnNode(TriggerKeys::UI_NODE_EXIT, node); });
}

void TutorialUIFlowHandler::OnNode(std::string_view key, const platform::FlowNode& node) {
    // The result is dropped on purpose of the check itself: an event that does not fit the current
    // step changes nothing, so flow moves outside tutorials pass through unnoticed.
    TutorialStepEndTrigger::TryProceed(_tutorialStepSystem, key, ETriggerIdMatch::Exact,
                                       [&node](std::string_view parameter) {
                                           return parameter.empty() || parameter == node.Name();
                                       });
}

}  // namespace brevok::App::Tutorials
