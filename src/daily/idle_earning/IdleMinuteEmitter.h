// Announces the idle time once per change of its whole minutes, checked once a second of real
// time on the routine runner from Initialize to Dispose.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/scene/Routine.h"

namespace app {
class IRoutinesRunner;
}

namespace brevok::IdleEarning {

class IdleTimeCounter;

class IdleMinuteEmitter final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<const IdleTimeCounter&, app::IRoutinesRunner&>;
    IdleMinuteEmitter(const IdleTimeCounter& counter, app::IRoutinesRunner& routines)
        : _counter(counter), _routines(routines) {}
    IdleMinuteEmitter(const IdleMinuteEmitter&) = delete;
    IdleMinuteEmitter& operator=(const IdleMinuteEmitter&) = delete;

    void Initialize() override;
    void Dispose() override;

    // One check: raises MinuteTicked when the whole idle minutes changed since the last one.
    void Check();

    // The idle seconds.
    platform::Event<int> MinuteTicked;

private:
    platform::Routine Run();

    const IdleTimeCounter& _counter;
    app::IRoutinesRunner& _routines;
    int _minutes = 0;
    platform::RoutineHandle _routine;
};

}  // namespace brevok::IdleEarning
