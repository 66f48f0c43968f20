// Runs frame-stepped routines for services that are not scene components, on an object of
// the right lifetime (the project's, a scene's).
//
// Routine rules are the scene module's (platform/scene/Routine.h). Handles are plain values:
// stopping an empty or stale one does nothing. Main thread only.
#pragma once

#include "platform/scene/Routine.h"

namespace app {

class IRoutinesRunner {
public:
    virtual ~IRoutinesRunner() = default;
    // Starts routine (its first step runs now); an empty handle when the runner cannot run it.
    virtual platform::RoutineHandle StartRoutine(platform::Routine routine) = 0;
    // Stops one routine of this runner; does nothing when the runner is disabled or gone or the
    // handle is empty.
    virtual void StopRoutine(platform::RoutineHandle handle) = 0;
    virtual void StopAllRoutines() = 0;
};

}  // namespace app
