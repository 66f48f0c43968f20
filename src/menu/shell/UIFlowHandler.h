// Follows the main scene's UI flow graph and tells listeners which UI node has been entered or left
// (at the end of the frame of the move, only while the node exists). The menu scene hands it the
// flow controller once the scene is built; before that nothing is current. Attaching again to the
// same graph never doubles the callbacks. Main thread only.
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "menu/shell/IUINodeHandler.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/scene/Ref.h"

namespace platform {
class FlowController;
class FlowGraph;
}  // namespace platform

namespace brevok::Menu {

class UIFlowHandler final : public IUINodeHandler, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<IUINodeHandler>;
    UIFlowHandler() = default;
    UIFlowHandler(const UIFlowHandler&) = delete;
    UIFlowHandler& operator=(const UIFlowHandler&) = delete;

    // Follows controller's graph from now on (at once when it is initialized, else when it is).
    void Attach(platform::FlowController& controller);
    void Dispose() override;

    [[nodiscard]] platform::FlowNode* CurrentNode() const override { return _currentNode; }
    [[nodiscard]] bool IsCurrentNode(const platform::FlowNode& node) const override;
    [[nodiscard]] bool IsCurrentNodeNamed(std::string_view name) const override;

private:
    void OnFlowInitialized();
    void SubscribeToFlow();
    void Unsubscribe();
    void Announce(platform::FlowNode& node);
    [[nodiscard]] platform::FlowGraph* Graph() const;

    platform::Ref<platform::FlowController> _flowController;
    platform::FlowGraph* _graph = nullptr;
    platform::FlowNode* _currentNode = nullptr;
    bool _currentLeft = false;
    platform::SubscriptionId _initialized = 0;
    platform::SubscriptionId _stateChanged = 0;
    std::vector<std::pair<platform::FlowNode*, std::pair<platform::SubscriptionId, platform::SubscriptionId>>>
        _nodes;
};

}  // namespace brevok::Menu
