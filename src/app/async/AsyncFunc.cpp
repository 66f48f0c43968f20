#include "app/async/AsyncFunc.h"

#include <exception>

#include "platform/core/Log.h"

namespace app {

void AsyncFuncBase::Stop() {
    if (_runningRoutine.IsEmpty() && !_running) {
        return;
    }
    if (platform::Component* owner = _owner.Get()) {
        owner->StopRoutine(_runningRoutine);
    }
    _runningRoutine = {};
    _running = false;
    ++_run;
}

void AsyncFuncBase::Run(platform::Routine routine) {
    Stop();
    platform::Component* owner = _owner.Get();
    if (owner == nullptr) {
        platform::Log::Warning("AsyncFunc", "Start", "the owner is destroyed; nothing runs");
        return;
    }
    std::uint64_t run = ++_run;
    _running = true;
    platform::RoutineHandle handle = owner->StartRoutine(Wrap(std::move(routine), run));
    // A routine that ends in its first step has finished before StartRoutine returns.
    if (_running && _run == run) {
        _runningRoutine = handle;
        _running = !handle.IsEmpty();
    }
}

platform::Routine AsyncFuncBase::Wrap(platform::Routine routine, std::uint64_t run) {
    try {
        co_await routine;
    } catch (const std::exception& error) {
        EndRun(run);
        platform::Log::Exception(error);
        co_return;
    } catch (...) {
        EndRun(run);
        platform::Log::Exception("AsyncFunc: unknown exception in a routine");
        co_return;
    }
    // A run stopped from inside its own routine may still reach here; it ends without Finished.
    if (_run != run) {
        co_return;
    }
    EndRun(run);
    Finished.Invoke();
}

void AsyncFuncBase::EndRun(std::uint64_t run) {
    if (_run == run) {
        _runningRoutine = {};
        _running = false;
    }
}

}  // namespace app
