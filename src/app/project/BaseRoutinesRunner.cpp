/*
 * Keeps routines running on a host component that the constructor adds to a new scene object. Only
 * a Ref to that component is held, so each method looks the host up again and copes with it being
 * gone. StopRoutine also needs the host to be enabled, while StartRoutine and StopAllRoutines need
 * only that it exists.
 */
#include "app/project/BaseRoutinesRunner.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace app {
namespace {

// The component the routines run on; it has no behaviour of its own.
class RoutinesRunnerHost final : public platform::Component {};

}  // namespace

BaseRoutinesRunner::BaseRoutinesRunner(platform::Scene& scene, std::string objectName) {
    platform::GameObject& object = scene.CreateObject(std::move(objectName));
    _host = platform::Ref<platform::Component>(object.AddComponent<RoutinesRunnerHost>());
}

BaseRoutinesRunner::~BaseRoutinesRunner() {
    // When the scene has already destroyed the object, Get gives null and nothing is left to
    // destroy.
    if (platform::Component* host = _host.Get()) {
        platform::Destroy(host->GetGameObject());
    }
}

platform::RoutineHandle BaseRoutinesRunner::StartRoutine(platform::Routine routine) {
    platform::Component* host = _host.Get();
    if (host == nullptr) {
        platform::Log::Warning("BaseRoutinesRunner", "StartRoutine",
                               "the runner's object is gone; not started");
        return {};
    }
    return host->StartRoutine(std::move(routine));
}

void BaseRoutinesRunner::StopRoutine(platform::RoutineHandle handle) {
    if (IsDisabled() || handle.IsEmpty()) {
        return;
    }
    // IsDisabled has already ruled out a null host, so the Ref can be used directly.
    _host->StopRoutine(handle);
}

void BaseRoutinesRunner::StopAllRoutines() {
    if (platform::Component* host = _host.Get()) {
        host->StopAllRoutines();
    }
}

bool BaseRoutinesRunner::IsDisabled() const {
    platform::Component* host = _host.Get();
    return host == nullptr || !host->IsActiveAndEnabled();
}

}  // namespace app
