// The routine runner behind every scope: a service that owns a host object in its scope's
// scene and runs routines on the host's component.
//
// The runner is owned by its container and may outlive its host (a scene's objects are
// destroyed when it unloads; the persistent scene's before the project container is disposed),
// so callers hold the runner, never the host: once the host is gone or disabled its routines
// have stopped, StartRoutine gives an empty handle (logged) and StopRoutine does nothing.
// Destroying the runner destroys its host at the end of the frame. Main thread only.
#pragma once

#include <string>

#include "app/project/IRoutinesRunner.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneFwd.h"

namespace app {

class BaseRoutinesRunner : public IRoutinesRunner {
public:
    ~BaseRoutinesRunner() override;
    BaseRoutinesRunner(const BaseRoutinesRunner&) = delete;
    BaseRoutinesRunner& operator=(const BaseRoutinesRunner&) = delete;

    platform::RoutineHandle StartRoutine(platform::Routine routine) override;
    void StopRoutine(platform::RoutineHandle handle) override;
    void StopAllRoutines() override;

    // True once the host was disabled or destroyed (its routines have stopped); false again
    // while it is re-enabled.
    [[nodiscard]] bool IsDisabled() const;

protected:
    // Makes the host object, named objectName, at the root of scene.
    BaseRoutinesRunner(platform::Scene& scene, std::string objectName);

private:
    platform::Ref<platform::Component> _host;
};

}  // namespace app
