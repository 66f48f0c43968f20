// Tells a developer tool when the object it works on is switched on, off or destroyed, so the
// tool can follow objects it does not own. Templates name it "DevToolObjectToolsStateChecker".
// Lives as its object does; main thread only.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
}  // namespace platform

namespace app {

class DevToolObjectToolsStateChecker final : public platform::Component {
public:
    // Makes it available to templates; it has no fields.
    static void Register(platform::ComponentRegistry& registry);

    platform::Event<> Enabled;
    platform::Event<> Disabled;
    // Raised once, as the object goes.
    platform::Event<> Destroyed;

protected:
    void OnEnable() override { Enabled.Invoke(); }
    void OnDisable() override { Disabled.Invoke(); }
    void OnDestroy() override { Destroyed.Invoke(); }
};

}  // namespace app
