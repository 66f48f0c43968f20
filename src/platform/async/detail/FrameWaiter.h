// The awaiter behind Delay, NextFrame, Yield, WaitUntil and WaitEndOfFrame. It
// lives in the awaiting coroutine's frame; the scheduler of that coroutine (the
// task scheduler, or a polled kind's own) keeps a pointer to it while it waits
// and checks it once per step.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>

#include "platform/async/CancellationToken.h"
#include "platform/async/DelayType.h"
#include "platform/async/detail/PolledPromise.h"
#include "platform/async/detail/TaskPromise.h"

namespace platform {

class Clock;

namespace detail {

class FrameWaiter {
public:
    enum class Kind : std::uint8_t { Yield, NextFrame, Delay, Until, EndOfFrame };

    FrameWaiter(Kind kind, CancellationToken token, double seconds = 0.0, DelayType type = DelayType::Scaled)
        : _token(std::move(token)), _seconds(seconds), _kind(kind), _type(type) {}
    FrameWaiter(const FrameWaiter&) = delete;
    FrameWaiter& operator=(const FrameWaiter&) = delete;

    bool await_ready();
    template <class P>
    requires TaskPromiseType<P> || PolledPromiseType<P>
    void await_suspend(std::coroutine_handle<P> handle) {
        if constexpr (TaskPromiseType<P>) {
            Suspend(handle, handle.promise());
        } else {
            handle.promise().AwaitFrameWaiter(*this);
        }
    }
    void await_resume();

    // Scheduler side. Begin starts the wait for handle (times and frames count from now).
    void Begin(std::coroutine_handle<> handle, const Clock& clock);
    // True when the wait is over (due, canceled or failed).
    bool Poll(const Clock& clock);
    [[nodiscard]] std::coroutine_handle<> Handle() const { return _handle; }
    // Polled only in the frame's end-of-frame step, where it is always due.
    [[nodiscard]] bool AtEndOfFrame() const { return _kind == Kind::EndOfFrame; }

protected:
    using Predicate = bool (*)(FrameWaiter&);
    void SetPredicate(Predicate predicate) { _predicate = predicate; }

private:
    void Suspend(std::coroutine_handle<> handle, PromiseBase& promise);
    bool CheckPredicate();

    CancellationToken _token;
    std::coroutine_handle<> _handle;
    std::exception_ptr _error;
    Predicate _predicate = nullptr;
    double _seconds;
    double _start = 0.0;
    std::int64_t _frame = 0;
    Kind _kind;
    DelayType _type;
    bool _canceled = false;
};

template <class P>
class UntilWaiter final : public FrameWaiter {
public:
    UntilWaiter(P predicate, CancellationToken token)
        : FrameWaiter(Kind::Until, std::move(token)), _predicate(std::move(predicate)) {
        SetPredicate(&Call);
    }

private:
    static bool Call(FrameWaiter& self) {
        return static_cast<bool>(static_cast<UntilWaiter&>(self)._predicate());
    }
    P _predicate;
};

}  // namespace detail
}  // namespace platform
