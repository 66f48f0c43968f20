// The awaiter behind Delay, NextFrame, Yield and WaitUntil. It lives in the
// awaiting coroutine's frame; the scheduler keeps a pointer to it while it
// waits and checks it once per tick.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>

#include "platform/async/CancellationToken.h"
#include "platform/async/DelayType.h"
#include "platform/async/detail/TaskPromise.h"

namespace platform {

class Clock;

namespace detail {

class FrameWaiter {
public:
    enum class Kind : std::uint8_t { Yield, NextFrame, Delay, Until };

    FrameWaiter(Kind kind, CancellationToken token, double seconds = 0.0, DelayType type = DelayType::Scaled)
        : _token(std::move(token)), _seconds(seconds), _kind(kind), _type(type) {}
    FrameWaiter(const FrameWaiter&) = delete;
    FrameWaiter& operator=(const FrameWaiter&) = delete;

    bool await_ready();
    template <TaskPromiseType P>
    void await_suspend(std::coroutine_handle<P> handle) {
        Suspend(handle, handle.promise());
    }
    void await_resume();

    // Scheduler side: true when the wait is over (due, canceled or failed).
    bool Poll(const Clock& clock);
    [[nodiscard]] std::coroutine_handle<> Handle() const { return _handle; }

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
