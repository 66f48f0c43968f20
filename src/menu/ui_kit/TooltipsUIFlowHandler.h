// Hides the tooltip whenever the UI flow enters another screen.
#pragma once

#include "menu/shell/IUINodeHandler.h"
#include "menu/ui_kit/TooltipSystem.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::Tooltips {

class TooltipsUIFlowHandler final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<brevok::Menu::IUINodeHandler&, TooltipSystem&>;
    TooltipsUIFlowHandler(brevok::Menu::IUINodeHandler& nodes, TooltipSystem& tooltips)
        : _nodes(nodes), _tooltips(tooltips) {}

    void Initialize() override;
    void Dispose() override;

private:
    // Neither reference is owned; the node handler must still exist when Dispose runs.
    brevok::Menu::IUINodeHandler& _nodes;
    TooltipSystem& _tooltips;
    // Set by Initialize and needed by Dispose to remove that one subscription.
    platform::SubscriptionId _entered = 0;
};

}  // namespace Dravik::Tooltips
