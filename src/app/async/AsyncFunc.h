// A restartable routine on an owner component that reports its end.
//
// Start stops the current run (without Finished) and starts a new one on the owner; when the
// routine runs to its end the handle is cleared and Finished raised. Stop ends a run without
// Finished. A routine that throws is logged by the scene module; its run ends without
// Finished and the handle is cleared. The owner must be active and enabled for a run to
// start (the scene module logs a refusal and the func stays idle); disabling or destroying
// the owner ends the run without Finished (the handle stays set until Stop or Start).
// The func must not outlive its owner's routines: its destructor stops the run. Main thread only.
//
//   AsyncFunc<> fade(*this, [this] { return FadeRoutine(); });
//   AsyncFunc<int> count(*this, [this](int to) { return CountRoutine(to); });
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace app {

class AsyncFuncBase {
public:
    virtual ~AsyncFuncBase() { Stop(); }
    AsyncFuncBase(const AsyncFuncBase&) = delete;
    AsyncFuncBase& operator=(const AsyncFuncBase&) = delete;

    // The component the runs go on; null once it is destroyed.
    [[nodiscard]] platform::Component* Owner() const { return _owner.Get(); }
    // The running wrapper routine's handle; empty when idle.
    [[nodiscard]] platform::RoutineHandle RunningRoutine() const { return _runningRoutine; }
    [[nodiscard]] bool IsProcessing() const { return !_runningRoutine.IsEmpty(); }

    // Ends the current run without Finished; idle: nothing.
    void Stop();

    // Raised when a run's routine has ended by itself.
    platform::Event<> Finished;

protected:
    explicit AsyncFuncBase(platform::Component& owner) : _owner(owner) {}

    // Stops the current run and starts routine as the new one.
    void Run(platform::Routine routine);

private:
    platform::Routine Wrap(platform::Routine routine, std::uint64_t run);
    void EndRun(std::uint64_t run);

    platform::Ref<platform::Component> _owner;
    platform::RoutineHandle _runningRoutine;
    std::uint64_t _run = 0;
    bool _running = false;
};

template <class... Args>
class AsyncFunc final : public AsyncFuncBase {
public:
    using RoutineFactory = std::function<platform::Routine(Args...)>;

    // Keeps both; nothing runs yet.
    AsyncFunc(platform::Component& owner, RoutineFactory routine)
        : AsyncFuncBase(owner), _routine(std::move(routine)) {}

    // Restarts with a new routine made from args (kept by the run).
    void Start(Args... args) {
        Stop();
        Run(_routine(std::move(args)...));
    }

private:
    RoutineFactory _routine;
};

}  // namespace app
