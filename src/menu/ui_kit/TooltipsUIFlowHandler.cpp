/*
 * Ties the tooltip's lifetime to screen changes through a subscription held from Initialize to
 * Dispose.
 */
#include "menu/ui_kit/TooltipsUIFlowHandler.h"

#include "platform/ui/FlowNode.h"

namespace Dravik::Tooltips {

void TooltipsUIFlowHandler::Initialize() {
    _entered = _nodes.NodeEntered.Subscribe([this](platform::FlowNode& node) {
        // Entering a node that is not the current one leaves the tooltip up.
        if (_nodes.IsCurrentNode(node)) {
            _tooltips.HideTooltip();
        }
    });
}

void TooltipsUIFlowHandler::Dispose() {
    // The handler captures this, so it must be removed before the object goes.
    _nodes.NodeEntered.Unsubscribe(_entered);
}

}  // namespace Dravik::Tooltips
