/*
 * Loads a flow graph once through a UI system and owns it until the component is destroyed. Start
 * only calls Initialize, so code that needs the graph sooner may call it first.
 */
#include "platform/ui/FlowController.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/FlowGraph.h"
#include "platform/ui/UiSystem.h"

namespace platform {

FlowController::FlowController() = default;
FlowController::~FlowController() = default;

bool FlowController::Initialize() {
    if (_graph != nullptr || _tried) {
        return _graph != nullptr;
    }
    // Set before the attempt, so a failed load is not tried again by a later call.
    _tried = true;
    UiSystem* system = _system != nullptr ? _system : UiSystem::Of(GetGameObject());
    if (system == nullptr) {
        Log::Error("FlowController", "Initialize",
                   GetGameObject().Path() + ": no UI system (inject one or put it under a canvas)");
        return false;
    }
    _graph = system->LoadFlowGraph(_graphKey);
    if (_graph == nullptr) {
        return false;
    }
    Initialized.Invoke();
    // Checked again because an Initialized handler runs in between and could have led to the graph
    // being dropped.
    if (_autoStart && _graph != nullptr) {
        _graph->Start();
    }
    return _graph != nullptr;
}

void FlowController::Start() {
    Initialize();
}

void FlowController::OnDestroy() {
    _graph.reset();
}

}  // namespace platform
