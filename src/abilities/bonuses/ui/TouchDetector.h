// Reports a touch outside the interface: while active, every frame, when the first finger listed
// went down this frame and is not over a raycast target of any canvas, TouchDetected is raised.
// Starts inactive. Needs the platform input (Construct). Main thread only.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
class InputSystem;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Bonuses::UI {

class TouchDetector final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(platform::InputSystem& input);

    void SetIsActive(bool isActive) { _isActive = isActive; }
    [[nodiscard]] bool IsActive() const { return _isActive; }

    platform::Event<> TouchDetected;

protected:
    void Update() override;

private:
    platform::InputSystem* _input = nullptr;
    bool _isActive = false;
};

}  // namespace brevok::Bonuses::UI
