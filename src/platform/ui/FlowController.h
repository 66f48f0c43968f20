// FlowController: the scene component that owns a scene's flow graph.
//
// In Start (so every view of the scene has awoken and registered) it loads
// the graph asset named by its key through the UI system, raises
// Initialized, and starts the graph unless autoStart is off. A key that
// does not load leaves it uninitialized (logged). The graph lives until the
// component is destroyed; it is dropped then without leaving its node, so
// no views are hidden by a scene unload. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiFwd.h"

namespace platform {

class FlowController final : public Component {
public:
    FlowController();
    ~FlowController() override;

    // The UI system to load through; without one the canvas above is asked.
    void Construct(UiSystem& system) { _system = &system; }

    void SetGraphKey(std::string key) { _graphKey = std::move(key); }
    [[nodiscard]] const std::string& GraphKey() const { return _graphKey; }
    void SetAutoStart(bool autoStart) { _autoStart = autoStart; }

    [[nodiscard]] bool IsInitialized() const { return _graph != nullptr; }
    // Null until initialized.
    [[nodiscard]] FlowGraph* Graph() const { return _graph.get(); }
    // Loads the graph now, if it has not been loaded; true when there is one.
    bool Initialize();

    Event<> Initialized;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    friend struct detail::UiFields;

    UiSystem* _system = nullptr;
    std::string _graphKey;
    bool _autoStart = true;
    bool _tried = false;
    std::unique_ptr<FlowGraph> _graph;
};

}  // namespace platform
